#!/usr/bin/env bash
# Proves that the README's two commands work on a machine that has nothing: makes a bare Debian 12 root, clones
# this checkout's HEAD into it, runs ./check there as a new user would, then ./play's build and a start of the
# game under Xvfb that reaches its first screen. Prints each step's time and the packages that ./check
# installed. Run it after changing what the project installs or calls; it takes as long as ./check on a new
# machine, and longer.
#   tools/fresh_machine.sh
# Needs root (it asks sudo) and Debian's mirror. FRESH_MACHINE_PARENT names where the root is made (/var/tmp by
# default: the build needs some gigabytes).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/common.sh

usage() {
    cat <<'EOF'
usage: tools/fresh_machine.sh

Makes a bare Debian 12 root with mmdebstrap, clones this checkout's HEAD into it and runs ./check there as a
user with sudo, then ./play's build and a start of the game under Xvfb. Exits non-zero when a step fails. The
root is unmounted and removed however the script ends.
EOF
}
case ${1:-} in
    "") ;;
    --help | -h) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
esac

if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "this script needs root, and sudo is missing"
    exec sudo FRESH_MACHINE_PARENT="${FRESH_MACHINE_PARENT:-}" "$0" "$@"
fi

checkout=$PWD
commit=$(git rev-parse HEAD)
[[ -z $(git status --porcelain --untracked-files=no) ]] ||
    printf 'Note: uncommitted changes are not part of the test; it clones %s.\n' "$commit"

# timed NAME COMMAND...: runs a step and prints how long it took. The step runs in the background, so that an
# interrupt reaches the trap at once rather than when the step ends, and the cleanup can stop it.
timed() {
    local name=$1 start=$SECONDS
    shift
    step "$name"
    "$@" &
    running=$!
    wait "$running" || { running=; fail "$name failed after $((SECONDS - start)) s"; }
    running=
    printf -- '-- %s took %s\n' "$name" "$(duration $((SECONDS - start)))"
    times+=("$(printf '%-44s %s' "$name" "$(duration $((SECONDS - start)))")")
}
duration() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
times=()
running=

if ! command -v mmdebstrap >/dev/null; then
    install_mmdebstrap() {
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap
    }
    timed "Installing mmdebstrap" install_mmdebstrap
fi

parent=${FRESH_MACHINE_PARENT:-/var/tmp}
# The mounts and the processes inside are found by the root's canonical path, which is how the system names it.
root=$(realpath "$(mktemp -d "$parent/tovrenhal-fresh.XXXXXX")")
chmod 755 "$root"

# Everything mounted below the root, innermost first.
mounts_inside() { findmnt -rn -o TARGET | awk -v root="$root" 'index($0, root "/") == 1' | sort -r; }

# Ends whatever still runs in the root, unmounts it and removes it, but never while anything is mounted there.
cleanup() {
    local status=$? process left
    trap - EXIT INT TERM
    # Each part of the cleanup is tried whatever the one before it answered.
    set +e
    for process in /proc/[0-9]*; do
        [[ $(readlink "$process/root" 2>/dev/null) == "$root" ]] && kill -KILL "${process#/proc/}" 2>/dev/null
    done
    # A step outside the root (mmdebstrap) is asked to stop, and tidies its own mounts before it ends.
    if [[ -n $running ]]; then
        kill -TERM "$running" 2>/dev/null
        wait "$running" 2>/dev/null
    fi
    sleep 0.5
    mounts_inside | while read -r target; do umount "$target" || umount -l "$target" || true; done
    left=$(mounts_inside)
    if [[ -n $left ]]; then
        printf '%s: still mounted, so %s is left in place:\n%s\n' "${0##*/}" "$root" "$left" >&2
        exit 1
    fi
    rm -rf --one-file-system "$root"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# What a new machine has: Debian's base with apt, git to clone with, and sudo for its user.
make_root() {
    mmdebstrap --variant=apt --include=ca-certificates,git,sudo bookworm "$root" \
        "deb http://deb.debian.org/debian bookworm main" \
        "deb http://deb.debian.org/debian bookworm-updates main" \
        "deb http://deb.debian.org/debian-security bookworm-security main"
}
timed "Making a bare Debian 12 root" make_root

mount_system() {
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}
mount_system

# inside COMMAND: runs a shell command in the root as its user, with a new user's environment.
inside() {
    chroot "$root" runuser -u player -- env -i HOME=/home/player USER=player LOGNAME=player LANG=C.UTF-8 \
        PATH=/usr/local/bin:/usr/bin:/bin bash -c "$1"
}

add_user() {
    chroot "$root" useradd --create-home --shell /bin/bash player
    echo 'player ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/player"
    chmod 440 "$root/etc/sudoers.d/player"
    git clone --quiet --no-local "$checkout" "$root/home/player/tovrenhal"
    git -C "$root/home/player/tovrenhal" checkout --quiet --detach "$commit"
    chroot "$root" chown -R player:player /home/player/tovrenhal
}
timed "Cloning ${commit:0:7} for a new user" add_user

chroot "$root" dpkg-query -W -f '${Package}\n' | sort >"$root/before"
timed "./check" inside 'cd ~/tovrenhal && ./check'
chroot "$root" dpkg-query -W -f '${Package}\n' | sort >"$root/after"

# The first screen is drawn once the game logs its first frame; then it must close cleanly.
start_game() {
    inside 'cd ~/tovrenhal && xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
        SDL_AUDIODRIVER=dummy ./play --data-dir ~/device >~/play.log 2>&1 &
        pid=\$!
        for _ in \$(seq 600); do
            grep -q \"The first frame was shown\" ~/play.log && break
            kill -0 \$pid 2>/dev/null || break
            sleep 0.5
        done
        grep \"The first frame was shown\" ~/play.log || { tail -n 20 ~/play.log; kill \$pid; exit 1; }
        xdotool search --onlyvisible --name \"^Tovrenhal\\\$\" >/dev/null || { echo no window; kill \$pid; exit 1; }
        kill -TERM \$pid
        wait \$pid"'
}
timed "./play, to the first screen" start_game

step "Packages that ./check installed"
named=$(comm -13 "$root/before" "$root/after" | grep -Fx -f <(grep -v '^#' "$root/home/player/tovrenhal/tools/packages.txt" | grep .) || true)
printf '%s packages with their dependencies; of the list, %s:\n' "$(comm -13 "$root/before" "$root/after" | wc -l)" \
    "$(wc -w <<<"$named")"
echo $named | fold -s -w 110

step "Times"
printf '%s\n' "${times[@]}"
step "A new machine passes"
