#!/usr/bin/env bash
# Installs the Debian package of the test build (build/package/, made there when it is missing), works
# with the installed bendwright-cli as an ordinary user — version, init, check — whose files must land
# in that user's XDG folders, and removes the package again. Run as root (CI does); needs no network.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    echo "check-package-install: run as root: it installs and removes a package" >&2
    exit 1
fi
BUILD=${BENDWRIGHT_BUILD_DIR:-build}
shopt -s nullglob
debs=("$BUILD"/package/bendwright_*.deb)
if [ ${#debs[@]} -eq 0 ]; then
    (cd "$BUILD" && cpack -G DEB -B "$PWD/package" >/dev/null)
    debs=("$BUILD"/package/bendwright_*.deb)
fi
deb=$(realpath "${debs[0]}")

user=bendwright-check
created=0
if ! id "$user" >/dev/null 2>&1; then
    useradd --create-home --shell /bin/sh "$user"
    created=1
fi
home=$(getent passwd "$user" | cut -d: -f6)
cleanup() {
    if dpkg-query -W -f='${Status}' bendwright 2>/dev/null | grep -q "install ok installed"; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq bendwright >/dev/null || true
    fi
    if [ "$created" -eq 1 ]; then
        userdel --remove "$user" 2>/dev/null || true
    fi
}
trap cleanup EXIT

# A clean environment, as a login would give: no XDG variables, so the defaults under HOME are used.
as_user() { (cd / && runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"); }
as_user rm -rf "$home/.config/bendwright" "$home/.local/share/bendwright" "$home/password"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
test "$(command -v bendwright-cli)" = /usr/bin/bendwright-cli
test -x /usr/bin/bendwright

as_user bendwright-cli version
as_user sh -c 'umask 077 && printf "ci-secret\n" > "$HOME/password"'
as_user bendwright-cli init --company "Package Check Ltd." --admin Admin --password-file "$home/password" --lang en
as_user bendwright-cli check

ini=$home/.config/bendwright/Bendwright.ini
data=$home/.local/share/bendwright
for f in "$ini" "$data/Data.ndb" "$data/ArchData.ndb"; do
    if [ ! -f "$f" ]; then
        echo "check-package-install: $f was not made" >&2
        exit 1
    fi
done
grep -qx "DatabaseFile=$data/Data.ndb" "$ini"
test "$(stat -c %U:%a "$ini")" = "$user:600"
test ! -e /usr/bin/Bendwright.ini && test ! -e /usr/bin/Data

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq bendwright >/dev/null
test ! -e /usr/bin/bendwright-cli && test ! -e /usr/bin/bendwright
echo "check-package-install: $(basename "$deb") installed, used by $user from $data, removed"
