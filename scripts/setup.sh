#!/usr/bin/env bash
# Installs what the build needs (Debian), configures, builds, and then either
# starts the program ("run") or runs every test headless ("test").
set -euo pipefail

mode="${1:-run}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${STRATAVON_BUILD_DIR:-$root/build}"

# Each step's time goes to the log as the step ends ("== <step>: 3m07s").
step_name=""
step_start=$SECONDS
step() {
  if [ -n "$step_name" ]; then
    local took=$((SECONDS - step_start))
    printf '== %s: %dm%02ds\n' "$step_name" $((took / 60)) $((took % 60))
  fi
  step_name="$1"
  step_start=$SECONDS
}
step "install"

# The compiler and build tools; Qt 6 Widgets, Charts, PrintSupport and Test
# (qt6-base-dev, which needs the OpenGL headers); GoogleTest and Google
# Benchmark; the comma-decimal locale, an X server for runs with a display and
# the fonts the window pictures are drawn with.
packages=(build-essential cmake ninja-build pkg-config lld
          qt6-base-dev qt6-charts-dev qt6-tools-dev qt6-documentation-tools libgl1-mesa-dev
          libgtest-dev libbenchmark-dev
          locales xvfb xauth fonts-dejavu-core)
# The test mode builds the instrumented programs and the fuzz targets with
# clang (AddressSanitizer's and libFuzzer's runtimes, and llvm-symbolizer for
# the file and line of each frame of a report).
if [ "$mode" = test ]; then
  packages+=(clang libclang-rt-14-dev llvm)
fi

# The print tests read the text of the PDF pages they write.
if [ "$mode" = "test" ]; then packages+=(poppler-utils); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# A comma-decimal locale for the model tests that check locale independence.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  if [ -f /etc/locale.gen ]; then
    "${sudo_cmd[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen || true
    "${sudo_cmd[@]}" locale-gen >/dev/null 2>&1 || true
  fi
fi

jobs="$(nproc)"
# Links go to mold or lld where installed (lld is among the packages): they
# link the large test programs several times faster than the default linker.
linker=()
for ld in mold lld; do
  if command -v "ld.$ld" >/dev/null 2>&1; then
    linker=(-DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=$ld" -DCMAKE_SHARED_LINKER_FLAGS="-fuse-ld=$ld"
            -DCMAKE_MODULE_LINKER_FLAGS="-fuse-ld=$ld")
    break
  fi
done
# The test mode is what CI runs: every warning is an error there. Its program
# code is optimised as the program's is, with line tables for debug
# information; the suites' own code needs less optimisation (-O1 keeps the
# warnings that need the optimiser's flow analysis) and no debug information
# (a failed check names its own file and line), and builds faster.
werror=OFF
flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" -DSTRATAVON_TEST_CXX_OPTIONS=
       -DSTRATAVON_REFERENCE_TEST_CXX_OPTIONS=)
if [ "$mode" = test ]; then
  werror=ON
  flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DSTRATAVON_TEST_CXX_OPTIONS="-O1;-g0"
         -DSTRATAVON_REFERENCE_TEST_CXX_OPTIONS=)
fi
step "plain build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRATAVON_WERROR="$werror" "${flags[@]}" "${linker[@]}"
cmake --build "$build" -j "$jobs"

case "$mode" in
  run)
    exec "$build/bin/stratavon"
    ;;
  test)
    # Every test of the optimised build: the model and engine suites one
    # test per process, each user-interface suite whole in one process (label
    # "whole"). The user-interface tests one per process (label "single") run
    # in the instrumented pass below, so each test runs both alone and in its
    # suite's own order.
    step "plain tests"
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600 -LE single)

    # The model, engine and GUI suites once more under AddressSanitizer and
    # UndefinedBehaviorSanitizer (benchmarks off); the build sets the
    # sanitizer options of each suite, and any finding fails its test.
    # The checks need no full optimisation: -O1 with line tables keeps the
    # reports' stack traces and halves the build; the user-interface code,
    # whose tests spend their time in Qt, and the suites' own code are
    # instrumented unoptimised (-O0), which cuts their build again, all but
    # the slope suite's: its brute-force references spend most of the pass's
    # time and are optimised (-O2), instrumented all the same. Every
    # test runs in its own process here; the runs of each whole suite in one
    # process (label "whole", a check of the order the tests run in) are the
    # normal pass's. The instrumented build is clang's where it is installed
    # (the test mode installs it): it compiles the instrumented code in about
    # three fifths of the time g++ takes, its instrumented tests run faster,
    # and its warnings are errors as well.
    step "sanitizer build"
    sanitize="${STRATAVON_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
    sanitize_compiler=()
    if command -v clang++ >/dev/null 2>&1; then sanitize_compiler=(env CC=clang CXX=clang++); fi
    "${sanitize_compiler[@]}" cmake -S "$root" -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRATAVON_WERROR=ON \
          -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DSTRATAVON_TEST_CXX_OPTIONS=-O0 \
          -DSTRATAVON_GUI_CXX_OPTIONS=-O0 -DSTRATAVON_REFERENCE_TEST_CXX_OPTIONS=-O2 \
          -DSTRATAVON_SANITIZE=ON -DSTRATAVON_BUILD_BENCH=OFF "${linker[@]}"
    cmake --build "$sanitize" -j "$jobs"
    step "sanitizer tests"
    if ! (cd "$sanitize" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 900 -LE whole \
            --output-log "$sanitize/ctest-sanitize.log"); then
      # LeakSanitizer's own stop-the-world tracer can crash as a process
      # ends ("Tracer caught signal"), after every test in it has passed:
      # that is no finding. The failed tests then run once more; any other
      # failure fails again and stands.
      grep -q "Tracer caught signal" "$sanitize/ctest-sanitize.log" || exit 1
      echo "LeakSanitizer's tracer crashed at an exit: the failed tests run once more"
      (cd "$sanitize" && QT_QPA_PLATFORM=offscreen ctest --rerun-failed --output-on-failure -j "$jobs" --timeout 900 -LE whole)
    fi

    # Each libFuzzer target for a short bounded time, where clang exists.
    step "fuzz build and runs"
    if command -v clang++ >/dev/null 2>&1; then
      fuzz="${STRATAVON_FUZZ_BUILD_DIR:-$root/build-fuzz}"
      CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
            -DSTRATAVON_BUILD_GUI=OFF -DSTRATAVON_BUILD_BENCH=OFF -DSTRATAVON_LIBFUZZER=ON -DSTRATAVON_SANITIZE=ON "${linker[@]}"
      targets=(settings_file materials_file hp_pile_table sheet_pile_table layer_snapshot number_text project_document cpt_sounding page_texts)
      cmake --build "$fuzz" -j "$jobs" --target "${targets[@]/#/fuzz_}"
      work="$(mktemp -d)"
      trap 'rm -rf "$work"' EXIT
      export fuzz work root
      # New inputs go to a scratch copy of the corpus; a crash input is kept
      # in the build folder for the log.
      printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c '
        mkdir -p "$work/{}" "$fuzz/crashes/{}"
        cp "$root/tests/fuzz/corpus/{}/"* "$work/{}/"
        "$fuzz/tests/fuzz/fuzz_{}" -max_total_time=20 -artifact_prefix="$fuzz/crashes/{}/" "$work/{}" \
          > "$fuzz/crashes/{}.log" 2>&1 || { tail -n 40 "$fuzz/crashes/{}.log"; echo "fuzz_{} FAILED"; exit 255; }
        echo "fuzz_{}: $(grep -E "^Done" "$fuzz/crashes/{}.log")"'
    else
      echo "clang++ not found: the libFuzzer targets are not run (their replays ran with ctest)"
    fi
    step ""
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
