# One interface target carries every compile flag of the project.
add_library(bw_common INTERFACE)
target_compile_features(bw_common INTERFACE cxx_std_20)
target_compile_definitions(bw_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_USE_QSTRINGBUILDER
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_DISABLE_DEPRECATED_BEFORE=0x060400
    # sqlite3_key() and friends are declared only with the codec on.
    SQLITE_HAS_CODEC)
target_compile_options(bw_common INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_include_directories(bw_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
