# Shared by ./play and ./check, which source it from the project's root.

step() {
    printf '\n== %s\n' "$*"
}

fail() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

missing_packages() {
    local package
    for package in $(grep -v '^#' tools/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || echo "$package"
    done
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this script needs Debian 12; tools/packages.txt lists what to install elsewhere"
    local missing as_root=()
    missing=$(missing_packages)
    [[ -n $missing ]] || return 0

    step "Installing" $missing
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo is missing: as root, run apt-get install" $missing
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building ($preset)"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
}
