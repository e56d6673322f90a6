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

include(${CMAKE_CURRENT_LIST_DIR}/Sanitize.cmake)

# lld links the many test executables in a fraction of the time ld.bfd takes.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld BW_HAVE_LLD)
if(BW_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# Precompiled headers: the Qt and standard headers most files include, parsed once per library.
# Test and benchmark executables reuse the one of the library they link (their extra test macros do
# not touch these headers, so GCC accepts the file). CMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns them off,
# which shows a file that leans on them for an include of its own.
set(BW_PCH_CORE
    <QString> <QStringList> <QList> <QHash> <QVariant> <QDate> <QDateTime> <QCoreApplication>
    <QObject> <QColor> <QRectF> <QSizeF> <QMarginsF> <QPageLayout> <QPainter> <QFont> <QImage>
    <QFile> <QDir> <optional> <memory> <vector> <functional> <stdexcept> <cmath> <algorithm> <array>)
set(BW_PCH_UI ${BW_PCH_CORE}
    <QWidget> <QDialog> <QApplication> <QLabel> <QPushButton> <QLineEdit> <QComboBox> <QCheckBox>
    <QRadioButton> <QGroupBox> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QFormLayout> <QKeyEvent>
    <QKeySequence> <QTimer> <QTableView> <QHeaderView> <QAbstractTableModel>)
# ccache accepts a precompiled header only with these relaxed; the build regenerates it when needed.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Gives the executables of a folder (tests, benchmarks) the precompiled header of the library they link.
function(bw_reuse_pch target)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(bendwright_ui IN_LIST libs)
        target_precompile_headers(${target} REUSE_FROM bendwright_ui)
    elseif(bendwright_core IN_LIST libs)
        target_precompile_headers(${target} REUSE_FROM bendwright_core)
    endif()
endfunction()
