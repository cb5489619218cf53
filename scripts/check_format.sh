#!/usr/bin/env bash
# Fails when a tracked C++ source drifts from .clang-format (long layout rows stand under
# "clang-format off"). Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "format: $(git ls-files '*.cpp' '*.h' | wc -l) files as .clang-format has them"
