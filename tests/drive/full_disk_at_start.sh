#!/usr/bin/env bash
# A data folder on a disk that is full, or nearly so, when the game starts: the start fails, and says that the
# disk is full and which file had no room.
set -uo pipefail
drive=$1
if [[ ${1:-} != --inside ]]; then
    # A disk of its own, which goes with the namespace.
    if ! unshare --user --map-root-user --mount true 2>/dev/null; then
        echo "full_disk_at_start: this machine lets no user mount a disk of its own" >&2
        exit 77
    fi
    exec unshare --user --map-root-user --mount "$0" --inside "$drive"
fi
drive=$2
disk=$(mktemp -d "${TMPDIR:-/tmp}/tovrenhal-full-XXXXXX")
trap 'umount "$disk" 2>/dev/null; rmdir "$disk"' EXIT
failures=0
# The kilobytes left free: none, or too few for the first files.
for free in 0 8 64; do
    mount -t tmpfs -o size=2m tmpfs "$disk"
    dd if=/dev/zero of="$disk/fill" bs=4k count=$(((2048 - free) / 4)) 2>/dev/null
    output=$(echo "until GameScene 60" | SDL_AUDIODRIVER=dummy "$drive" - --data-dir "$disk/device" 2>&1)
    status=$?
    line=$(tail -n 1 <<<"$output")
    if ((status == 0)) || ! grep -qE "^tovrenhal-drive: $disk/device/.*: .*no space left on its disk$" <<<"$line"; then
        echo "with $free KiB free: status $status, $line" >&2
        failures=$((failures + 1))
    fi
    umount "$disk"
done
exit $((failures > 0))
