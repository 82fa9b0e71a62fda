# Sourced by the scripts: a bounded wait for a condition, never a fixed sleep.

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until
# it succeeds (returns 0) or SECONDS have passed (returns 1). A COMMAND that
# returns 2 says the condition never will be met: the wait ends at once and
# returns 2.
wait_until() {
  local tries=$(($1 * 10)) status
  shift
  while ((tries-- > 0)); do
    "$@" && return 0 || status=$?
    [ "$status" = 2 ] && return 2
    sleep 0.1
  done
  return 1
}
