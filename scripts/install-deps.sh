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
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
