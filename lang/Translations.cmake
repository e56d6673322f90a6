# Every translation of the program. Each file is compiled with lrelease and embedded in bendwright_ui
# under ":/i18n/"; app::LanguageManager loads all files ending in _he.qm or _ar.qm for the language chosen.
# Add your subsystem's files here (name them <subsystem>_he.ts / <subsystem>_ar.ts).
set(BW_TS_FILES
    ${PROJECT_SOURCE_DIR}/lang/bendwright_he.ts
    ${PROJECT_SOURCE_DIR}/lang/bendwright_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/report_he.ts
    ${PROJECT_SOURCE_DIR}/lang/report_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/shapes_he.ts
    ${PROJECT_SOURCE_DIR}/lang/shapes_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/masterdata_he.ts
    ${PROJECT_SOURCE_DIR}/lang/masterdata_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/piles_he.ts
    ${PROJECT_SOURCE_DIR}/lang/piles_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/ordercodes_he.ts
    ${PROJECT_SOURCE_DIR}/lang/ordercodes_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/orderlines_he.ts
    ${PROJECT_SOURCE_DIR}/lang/orderlines_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/orderform_he.ts
    ${PROJECT_SOURCE_DIR}/lang/orderform_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/copyitems_he.ts
    ${PROJECT_SOURCE_DIR}/lang/copyitems_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/itementry_he.ts
    ${PROJECT_SOURCE_DIR}/lang/itementry_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/printing_he.ts
    ${PROJECT_SOURCE_DIR}/lang/printing_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/tickets_he.ts
    ${PROJECT_SOURCE_DIR}/lang/tickets_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/ordersearch_he.ts
    ${PROJECT_SOURCE_DIR}/lang/ordersearch_ar.ts
    ${PROJECT_SOURCE_DIR}/lang/exchange_he.ts
    ${PROJECT_SOURCE_DIR}/lang/exchange_ar.ts
)
