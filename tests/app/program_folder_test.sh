#!/usr/bin/env bash
# The installed program folder stands on its own: copied away, with the build
# tree out of reach, the program starts offscreen and loads every library of
# ours from the copy.
# Usage: program_folder_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd -P)
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/installed" >/dev/null
cp -a "$work/installed" "$work/moved"
rm -rf "$work/installed"
folder=$work/moved

for f in ravo libGlintel.so libPelvaro.so libravo_com.so fix.fap xj.mdb components.reg; do
  [ -f "$folder/$f" ] || fail "$f is missing from the program folder"
done
for f in ravo libGlintel.so libPelvaro.so libravo_com.so; do
  runpath=$(readelf -d "$folder/$f" | grep -E '\((RUNPATH|RPATH)\)' || true)
  [[ $runpath == *'[$ORIGIN]'* ]] || fail "$f does not look beside itself for libraries: $runpath"
done
# Both libraries registered by file name alone, relative to the store.
libs=$(cut -f3 "$folder/components.reg" | sort -u | tr '\n' ' ')
[ "$libs" = "libGlintel.so libPelvaro.so " ] || fail "registered libraries: $libs"

# The build tree, hidden behind an empty folder where the system allows it.
run() {
  cd "$work"
  exec env -i HOME="$work" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    timeout 60 "$folder/ravo"
}
if unshare -rm true 2>/dev/null; then
  export -f run; export work folder build
  unshare -rm bash -c 'mount -t tmpfs none "$build" && [ -z "$(ls -A "$build")" ] && run' >"$work/log" 2>&1 &
else
  run >"$work/log" 2>&1 &
fi
launcher=$!

# The program itself, under timeout (and unshare); it shows the registration
# window a second after it starts, with the Glintel buttons.
for _ in $(seq 100); do
  pid=$(pgrep -n -f "^$folder/ravo\$" || true)
  if [ -n "$pid" ] && grep -q "$folder/libGlintel.so" "/proc/$pid/maps" 2>/dev/null; then
    break
  fi
  kill -0 "$launcher" 2>/dev/null || { cat "$work/log" >&2; fail "the program ended at start"; }
  sleep 0.2
done
[ -n "$pid" ] || { cat "$work/log" >&2; fail "the program did not start"; }
maps=$(cat "/proc/$pid/maps")
for lib in libravo_com.so libGlintel.so; do
  grep -q " $folder/$lib\$" <<<"$maps" || { cat "$work/log" >&2; fail "$lib not loaded from the program folder"; }
done
if grep -q " $build/" <<<"$maps"; then
  fail "a file of the build tree is loaded: $(grep " $build/" <<<"$maps" | head -1)"
fi
ls -l "/proc/$pid/fd" | grep -q " $folder/fix.fap\$" || fail "fix.fap of the program folder is not open"
grep -E "lib(ravo_com|Glintel)" <<<"$maps" | awk "{print \$6}" | sort -u
echo "The program runs from $folder"
