#!/usr/bin/env bash
# Renders the pictures from their .mvg sources (ImageMagick's vector format) into the
# PNGs the program ships, at 1x and 2x. Run it after editing a source and commit both.
set -euo pipefail
cd "$(dirname "$0")"

render() { # source size scale output
    local source=$1 size=$2 scale=$3 output=$4
    /usr/bin/convert -size "${size}x${size}" xc:none \
        -draw "scale ${scale},${scale} $(grep -v '^#' "$source")" \
        -strip "PNG32:${output}"
}

# The pointer stays two-coloured: no smoothing, so every pixel is black, white or clear.
render_mono() {
    local source=$1 size=$2 scale=$3 output=$4
    /usr/bin/convert -size "${size}x${size}" xc:none +antialias \
        -draw "scale ${scale},${scale} $(grep -v '^#' "$source")" \
        -strip "PNG32:${output}"
}

render about/about.mvg 64 1 about/about.png
render about/about.mvg 128 2 about/about@2x.png
render about/icon.mvg 16 1 about/icon16.png
render about/icon.mvg 32 2 about/icon32.png
render_mono hyperlink/hand.mvg 32 1 hyperlink/hand.png
render_mono hyperlink/hand.mvg 64 2 hyperlink/hand@2x.png
