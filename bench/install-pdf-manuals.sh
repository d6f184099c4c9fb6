#!/usr/bin/env bash
# Installs the PDF manuals that bench_pdfdocument renders beside pdftoppm:
# drawings and text (asymptote-doc), text with plots (gnuplot-doc) and a
# text-heavy one (octave-doc). Only the benchmark needs them; the tests do not.
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
  asymptote-doc gnuplot-doc octave-doc poppler-utils
