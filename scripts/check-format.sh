#!/usr/bin/env bash
# Lists the C++ files that clang-format would change, with the changes, and
# fails when there are any. Without arguments it checks every tracked source.
#   scripts/check-format.sh [file...]
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || command -v clang-format || true)
[[ -n "$format" ]] || { echo "clang-format is missing: scripts/deps.sh test" >&2; exit 2; }

if [[ $# -eq 0 ]]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  files=("$@")
fi

status=0
for file in "${files[@]}"; do
  if ! changes=$("$format" --style=file "$file" | diff -u "$file" -); then
    echo "$changes"
    status=1
  fi
done
exit $status
