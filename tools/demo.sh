#!/usr/bin/env bash
# Runs plugin-host on the sample document and renders the result to PNG.
#   tools/demo.sh BUILD_DIR [SVG]
set -euo pipefail
build=$1
input=${2:-examples/arrows.svg}
out=out/demo
mkdir -p "$out/appdata"
name=$(basename "$input" .svg)
svg="$out/$name-with-arrowheads.svg"
png="$out/$name-with-arrowheads.png"

# The demo keeps the plug-in's preferences in out/demo, and sends its update
# check to a closed port of this machine rather than to the maker's server.
"$build/bin/plugin-host" "$input" --select all --choose "Object > Path > Add Arrowhead" \
  --save "$svg" --transcript "$out/$name.transcript.jsonl" \
  --appdata "$out/appdata" --resolve www.kezmoor.example:443:127.0.0.1 \
  --snapshots "$out/windows"
rsvg-convert --zoom 3 --background-color white -o "$png" "$svg"
echo
echo "Document with arrowheads: $svg"
echo "Rendered picture:         $png"
echo "Host transcript:          $out/$name.transcript.jsonl"
echo "Windows it showed:        $out/windows/"
