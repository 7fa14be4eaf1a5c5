#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-san/ and
# runs the whole test suite under them. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vereda_install_deps

vereda_configure_and_build sanitizadores

source scripts/sanitizadores_ambiente.sh
# The end-to-end test is included: the program it starts on Xvfb carries the sanitizers
# too, and a report aborts it, so that the steps after it fail.
ctest --test-dir build-san --output-on-failure -j "$(nproc)"
