#!/usr/bin/env bash
# Start-up benchmark: natcomp against a bare Qt Widgets program (one label
# with Chinese text, bench/BareWindow.cpp) built with the same flags (the
# preset "bench": Release, in build-bench), in alternating runs. Prints, as medians and ratios to the bare
# program:
#   - instructions from the start to the splash's first frame (callgrind,
#     offscreen platform; only where valgrind is installed);
#   - CPU time (user + system) to the first frame, under Xvfb;
#   - peak RSS to the first frame, offscreen and under Xvfb;
#   - menu Enter -> calculator painted, under Xvfb, for each calculator,
#     against the opening of a second bare window.
# Usage: bash scripts/bench-startup.sh [rounds]   (default 5)
# Needs: cmake, a C++ compiler, Qt 6, xvfb-run and /usr/bin/time; valgrind
# for the instruction counts.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
out=build-bench

if [ "${BENCH_STARTUP_UNDER:-}" != xvfb ]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target natcomp bare-window >/dev/null
fi

natcomp=$out/natcomp
bare=$out/bench/bare-window
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own, so that nothing of the user's settings or caches
# (apart from the system's font cache) plays a part.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) printf "%.10g\n", a[(NR+1)/2]; else printf "%.10g\n", (a[NR/2]+a[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b == 0 || b == "nan" || a == "nan") print "-"; else printf "%.2f", a / b}'; }

# One run to the first frame: prints "cpu-ms peak-kib".
first_frame() {
  local program=$1
  /usr/bin/time -f '%U %S %M' -o "$work/time" env NATCOMP_STARTUP_PROBE=first-frame BARE_BENCH=first-frame "$program" \
    >/dev/null 2>&1 || true
  awk '{printf "%.1f %d\n", ($1 + $2) * 1000, $3}' "$work/time"
}

# One run from the start to the first frame under callgrind: prints the
# instruction count (natcomp's and the window program's it gives way to).
instructions() {
  local program=$1
  rm -f "$work"/cg.out.*
  env NATCOMP_STARTUP_PROBE=first-frame BARE_BENCH=first-frame QT_QPA_PLATFORM=offscreen \
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$work/cg.out.%p" "$program" \
    >/dev/null 2>&1 || true
  awk '/^(summary|totals):/ {sum += $2; nextfile} END {print sum}' "$work"/cg.out.*
}

# One opening: prints the microseconds from the trigger to the painted frame.
opening() {
  local program=$1 option=$2
  env NATCOMP_STARTUP_PROBE="open:$option" BARE_BENCH=open "$program" 2>&1 >/dev/null | awk '/^open-us/ {print $3}'
}

report() { printf '%-46s %12s %12s %7s\n' "$@"; }

if [ "${BENCH_STARTUP_UNDER:-}" = xvfb ]; then
  : >"$work/b.cpu"; : >"$work/n.cpu"; : >"$work/b.rss"; : >"$work/n.rss"
  for _ in $(seq "$rounds"); do
    read -r c m < <(first_frame "$bare");    echo "$c" >>"$work/b.cpu"; echo "$m" >>"$work/b.rss"
    read -r c m < <(first_frame "$natcomp"); echo "$c" >>"$work/n.cpu"; echo "$m" >>"$work/n.rss"
  done
  b=$(median <"$work/b.cpu"); n=$(median <"$work/n.cpu")
  report "CPU to first frame, Xvfb (ms)" "$b" "$n" "$(ratio "$n" "$b")"
  b=$(median <"$work/b.rss"); n=$(median <"$work/n.rss")
  report "peak RSS to first frame, Xvfb (KiB)" "$b" "$n" "$(ratio "$n" "$b")"
  names=(form2 Form3 Form4 Frmkb)
  for option in 1 2 3 4; do
    : >"$work/b.open"; : >"$work/n.open"
    for _ in $(seq "$rounds"); do
      opening "$bare" 0 >>"$work/b.open"
      opening "$natcomp" "$option" >>"$work/n.open"
    done
    b=$(median <"$work/b.open"); n=$(median <"$work/n.open")
    report "menu Enter -> ${names[option-1]} painted, Xvfb (ms)" "$(ratio "$b" 1000)" "$(ratio "$n" 1000)" \
      "$(ratio "$n" "$b")"
  done
  exit 0
fi

report "figure (median of $rounds)" "bare Qt" "natcomp" "ratio"
if command -v valgrind >/dev/null; then
  : >"$work/b.ir"; : >"$work/n.ir"
  for _ in 1 2; do
    instructions "$bare" >>"$work/b.ir"
    instructions "$natcomp" >>"$work/n.ir"
  done
  b=$(median <"$work/b.ir"); n=$(median <"$work/n.ir")
  report "instructions to first frame, offscreen" "$b" "$n" "$(ratio "$n" "$b")"
else
  echo "(valgrind is not installed: no instruction counts)"
fi
: >"$work/b.rss"; : >"$work/n.rss"
for _ in $(seq "$rounds"); do
  QT_QPA_PLATFORM=offscreen first_frame "$bare" | awk '{print $2}' >>"$work/b.rss"
  QT_QPA_PLATFORM=offscreen first_frame "$natcomp" | awk '{print $2}' >>"$work/n.rss"
done
b=$(median <"$work/b.rss"); n=$(median <"$work/n.rss")
report "peak RSS to first frame, offscreen (KiB)" "$b" "$n" "$(ratio "$n" "$b")"
BENCH_STARTUP_UNDER=xvfb xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$rounds"
