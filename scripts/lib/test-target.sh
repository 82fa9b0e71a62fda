# Sourced by the build and test scripts: which exe the end-to-end tests and the
# benchmark run. The shipped 32-bit exe under 32-bit Wine wherever this kernel
# runs 32-bit code; a 64-bit build of the same sources under 64-bit Wine
# elsewhere. TAVIRO_WIDTH=64 forces the 64-bit build.
if [ "${TAVIRO_WIDTH:-}" != 64 ] && "$(dirname "${BASH_SOURCE[0]}")/runs-32bit.sh"; then
  TEST_WIDTH=32
  TEST_BUILD=build/win32
  TEST_REASON="this kernel runs 32-bit code: the shipped exe under 32-bit Wine"
else
  TEST_WIDTH=64
  TEST_BUILD=build/win64
  if [ "${TAVIRO_WIDTH:-}" = 64 ]; then
    TEST_REASON="TAVIRO_WIDTH=64: the 64-bit build of the same sources under 64-bit Wine"
  else
    TEST_REASON="this kernel refuses 32-bit code: the 64-bit build of the same sources under 64-bit Wine"
  fi
fi
TEST_FAKETIME=build/faketime$TEST_WIDTH/libtaviro_faketime.so

# The clock-shifting library, as wide as the Wine that loads it.
build_faketime() {
  local source=tests/faketime/faketime.c
  [ "$TEST_FAKETIME" -nt "$source" ] && return
  mkdir -p "$(dirname "$TEST_FAKETIME")"
  local arch=-m64; [ "$TEST_WIDTH" = 32 ] && arch=-m32
  gcc "$arch" -O2 -Wall -shared -fPIC "$source" -o "$TEST_FAKETIME" -ldl
}
