#!/usr/bin/env bash
# Installs every Debian package the project builds and tests with. Idempotent: when all
# packages are present it only asks dpkg and returns.
set -euo pipefail

packages=(
  cmake ninja-build g++ lld pkg-config ccache
  libsqlite3-dev zlib1g-dev libpcre2-dev libssl-dev nlohmann-json3-dev
  libpugixml-dev libexpat1-dev libzip-dev uuid-dev libmimalloc-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libpq-dev postgresql-15
  clang-format python3 gcovr
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1 || ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
