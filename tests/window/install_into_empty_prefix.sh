#!/usr/bin/env bash
# Installs a build into an empty prefix, as a player or a packager would, and checks what a desktop reads there:
# the entry, the icons and the metainfo are valid and name the files of this install, and the installed game,
# started from another folder, finds its data and shows its icon on its window.
# Needs a display: run it under xvfb-run.
set -euo pipefail
build=${1:?usage: install_into_empty_prefix.sh BUILD}
id=example.tovrenhal.tovrenhal
folder=$(mktemp -d)
# A blank in the prefix, which the entry must quote.
prefix="$folder/an empty prefix"
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
    echo "install_into_empty_prefix: $1" >&2
    exit 1
}

# The width and height that a PNG file's header gives.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%d %d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

cmake --install "$build" --prefix "$prefix" >"$folder/install.log" || fail "the install failed: $(cat "$folder/install.log")"

entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx "Exec=\"$prefix/bin/tovrenhal\"" "$entry" || fail "the entry does not start the installed game: $(grep ^Exec "$entry")"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ $icon == "$prefix/share/icons/hicolor/scalable/apps/$id.svg" && -f $icon ]] || fail "the entry's icon is not the installed one: $icon"
grep -q 'href="[^#]' "$icon" && fail "the scalable icon needs other files"

# The project has no web site of its own, so the addresses of the screenshots are not fetched.
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo is not valid"

for size in 16 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -f $png ]] || fail "there is no icon of $size pixels"
    [[ $(png_size "$png") == "$size $size" ]] || fail "the icon of $size pixels is $(png_size "$png")"
done

# From another folder, with nothing of the build on the way.
cd "$folder"
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "$prefix/bin/tovrenhal" --data-dir "$folder/data" >"$folder/log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tovrenhal$') || fail "no window opened: $(cat "$folder/log")"
icon=$(xprop -id "$window" _NET_WM_ICON)
grep -q 'Icon (64 x 64)' <<<"$icon" || fail "the window has no icon: $icon"
sleep 5
kill -0 "$pid" 2>/dev/null || fail "the installed game ended: $(cat "$folder/log")"
! grep -qE '^(warning|error): |^KLog\|(WARN|ERROR)' "$folder/log" || fail "the installed game complained: $(cat "$folder/log")"
kill -TERM "$pid"
wait "$pid" || fail "the installed game did not close cleanly: $(cat "$folder/log")"
pid=
echo "An install into an empty prefix is a desktop game."
