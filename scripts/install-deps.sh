#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Bendwright needs.
# Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libgl-dev libsqlcipher-dev sqlcipher libpq-dev libcurl4-openssl-dev libsodium-dev libzint-dev
  libxlsxwriter-dev libbenchmark-dev clang-format clang-tidy lld
  coinor-libclp-dev coinor-libcbc-dev  # the cutting plan's LP and integer search
  libzip-dev libcsv-dev  # customers' bar schedules: XLSX packages and CSV
  fonts-dejavu-core fonts-noto-core
  postgresql
  poppler-utils unzip xvfb xauth
  libcups2-dev  # printing through the system's print service
  # tests only: a private print service with virtual printers (never the system's)
  cups-daemon cups-client cups-ipp-utils dbus-daemon
  python3-aiosmtpd openssl
  libzxing-dev  # tests only: reads the printed PDF417 symbols back
  # the Debian package: its icon sizes, man pages, and the checks of its contents
  python3 librsvg2-bin dpkg-dev file appstream desktop-file-utils lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
# The tests run a print service of their own: installing cups-daemon must not start the system's.
# Debian's maintainer scripts ask policy-rc.d; one that says "no" is put in place only for this install.
policy=/usr/sbin/policy-rc.d
own_policy=""
if [ ! -e "$policy" ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
  $SUDO chmod 755 "$policy"
  own_policy=1
fi
status=0
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || status=$?
if [ -n "$own_policy" ]; then
  $SUDO rm -f "$policy"
fi
exit $status
