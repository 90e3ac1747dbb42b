#!/usr/bin/env bash
# Regenerates every scene and template with the generators under tools/scenes/ and fails when the
# result differs from the JSON in the tree: scene files come from their generators, never from a
# hand edit, and a generator change must be committed together with what it writes.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-scenes: $root is not a git checkout, so there is no committed JSON to compare with" >&2
  exit 1
fi

# What differs from the last commit before the run; in a fresh clone that is nothing, and the check
# is `git diff --exit-code -- assets` plus no new files.
assets_state() {
  git diff --binary -- assets
  git ls-files --others --exclude-standard -- assets
}
before="$(assets_state | sha1sum)"
for generator in tools/scenes/make_*.py; do
  python3 "$generator" >/dev/null
done
if [ "$(assets_state | sha1sum)" != "$before" ]; then
  echo "check-scenes: the generators under tools/scenes/ write other JSON than the tree holds:" >&2
  git diff --stat -- assets >&2
  git ls-files --others --exclude-standard -- assets >&2
  echo "Run them and commit their output with them (edit the generator, not the JSON)." >&2
  exit 1
fi
echo "Scenes and templates match their generators."
