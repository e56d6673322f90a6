# The program's translations: one file per language, English being the source language. Each file is
# compiled with lrelease and embedded under ":/i18n/"; app::LanguageManager loads bendwright_<code>.qm.
# Update both from the sources with `cmake --build build --target update_translations` and check them
# with scripts/translations.py check (docs/translations.md).
set(BW_TS_FILES
    ${PROJECT_SOURCE_DIR}/lang/bendwright_he.ts
    ${PROJECT_SOURCE_DIR}/lang/bendwright_ar.ts
)
