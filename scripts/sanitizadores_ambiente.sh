#!/usr/bin/env bash
# The sanitizers' options for a run of build-san/'s tests: any report fails the run. Sourced
# from the project's root by sanitizadores.sh and sob_carga.sh.

supressoes="$PWD/scripts/sanitizadores.supp"
# No strict_string_checks: the X keyboard library hands strndup buffers without a final NUL,
# which strndup allows, and the program on Xvfb would stop at start-up.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$supressoes:print_suppressions=0"
