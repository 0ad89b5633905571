#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the packages, builds Tessaray and starts it. Without a display it starts on a virtual one.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$repo/build}"

bash "$repo/scripts/setup-debian.sh"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target Tessaray -j"$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/bin/Tessaray"
fi
echo "No display: starting Tessaray on a virtual screen (xvfb-run)." >&2
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/Tessaray"
