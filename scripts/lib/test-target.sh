# Sourced by the build and test scripts: which exe the end-to-end tests and the
# benchmark run. The shipped 32-bit exe under 32-bit Wine: natively where this
# kernel runs 32-bit code, through qemu's user emulation where setup registered
# it. TAVIRO_WIDTH=64 chooses a 64-bit build of the same sources under 64-bit
# Wine instead; it is never taken silently.
if [ "${TAVIRO_WIDTH:-}" = 64 ]; then
  TEST_WIDTH=64
  TEST_BUILD=build/win64
  TEST_ROUTE="64-bit build (TAVIRO_WIDTH=64)"
  TEST_REASON="TAVIRO_WIDTH=64: the 64-bit build of the same sources under 64-bit Wine, not the exe that ships"
else
  TEST_WIDTH=32
  TEST_BUILD=build/win32
  case "$("$(dirname "${BASH_SOURCE[0]}")/route-32bit.sh")" in
  native)
    TEST_ROUTE="native 32-bit"
    TEST_REASON="the shipped exe under 32-bit Wine, run natively by this kernel" ;;
  emulated)
    TEST_ROUTE="emulated 32-bit (qemu user emulation)"
    TEST_REASON="the shipped exe under 32-bit Wine, every 32-bit program run through qemu user emulation registered with binfmt_misc" ;;
  *)
    TEST_ROUTE="none"
    TEST_REASON="this machine cannot run 32-bit code: run scripts/setup.sh, or set TAVIRO_WIDTH=64" ;;
  esac
fi
TEST_FAKETIME=build/faketime$TEST_WIDTH/libtaviro_faketime.so

# Fails, saying why, when the chosen exe cannot run here.
require_test_route() {
  [ "$TEST_ROUTE" != none ] && return
  echo "$TEST_REASON" >&2
  return 1
}

# The clock-shifting library, as wide as the Wine that loads it.
build_faketime() {
  local source=tests/faketime/faketime.c
  [ "$TEST_FAKETIME" -nt "$source" ] && return
  mkdir -p "$(dirname "$TEST_FAKETIME")"
  local arch=-m64; [ "$TEST_WIDTH" = 32 ] && arch=-m32
  # Its warnings fail the build, as the board's do (CMakeLists.txt).
  gcc "$arch" -O2 -Wall -Wextra -Werror -shared -fPIC "$source" -o "$TEST_FAKETIME" -ldl
}
