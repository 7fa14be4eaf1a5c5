#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-san/ and
# runs the whole test suite under them. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vereda_install_deps

vereda_configure_and_build sanitizadores

supressoes="$PWD/scripts/sanitizadores.supp"
# No strict_string_checks: the X keyboard library hands strndup buffers without a final NUL,
# which strndup allows, and the program on Xvfb would stop at start-up.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$supressoes:print_suppressions=0"
# The end-to-end test is included: the program it starts on Xvfb carries the sanitizers
# too, and a report aborts it, so that the steps after it fail.
ctest --test-dir build-san --output-on-failure -j "$(nproc)"
