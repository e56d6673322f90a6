#!/usr/bin/env bash
# Makes the Debian package bendwright_<version>_<arch>.deb from a release build of its own in
# build-package/ (the hardening flags of Debian's own packages), checks it with lintian and its
# AppStream data with appstreamcli, and says where it is. Install it with
#   sudo apt-get install ./build-package/bendwright_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
BUILD=${BENDWRIGHT_PACKAGE_BUILD_DIR:-build-package}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBENDWRIGHT_BUILD_TESTS=OFF -DBENDWRIGHT_BUILD_BENCH=OFF -DBENDWRIGHT_PACKAGE=ON "${launcher[@]}" \
    -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

rm -f "$BUILD"/package/bendwright_*.deb
(cd "$BUILD" && cpack -G DEB -B "$PWD/package" >/dev/null)
deb=$(ls "$BUILD"/package/bendwright_*.deb)

appstreamcli validate --no-net "$BUILD"/packaging/*.metainfo.xml
desktop-file-validate packaging/*.desktop
# Errors fail the package; warnings are shown.
lintian --fail-on error "$deb"
echo "Package: $deb"
