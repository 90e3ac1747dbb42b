#!/usr/bin/env bash
# Synthesizes the game's sound effects with sox.
# Output: assets/sounds/*.wav, mono, 22050 Hz, 16-bit, peak -3 dBFS.
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=assets/sounds
mkdir -p "$OUT"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
F="-r 22050 -c 1 -b 16"
TF="-r 22050 -c 1 -e floating-point -b 32"  # headroom for the intermediate layers

gen() { sox -G -n $TF "$@"; }
mix() { sox -G -m "$@"; }
# finish IN OUT FADE_IN FADE_OUT: normalise to -3 dBFS and soften both ends
finish() {
  local len
  len=$(sox --i -D "$1")
  sox -G "$1" $F "$2" norm -3 fade h "$3" "$len" "$4"
}

# hit: soft punchy thud (falling low sine plus a muffled noise puff)
gen "$T/h1.wav" synth 0.26 sine 150:42 fade q 0.003 0.26 0.22
gen "$T/h2.wav" synth 0.12 brownnoise lowpass 700 fade q 0.002 0.12 0.1 pad 0 0.14
mix -v 0.62 "$T/h1.wav" -v 0.37 "$T/h2.wav" "$T/hit.wav"
finish "$T/hit.wav" "$OUT/hit.wav" 0.002 0.05

# stab: short metallic thunk (inharmonic ring over a dull knock)
gen "$T/s1.wav" synth 0.3 sine 720 fade q 0.001 0.3 0.28
gen "$T/s2.wav" synth 0.3 sine 1693 fade q 0.001 0.3 0.29
gen "$T/s3.wav" synth 0.09 sine 220:90 fade q 0.001 0.09 0.08 pad 0 0.21
gen "$T/s4.wav" synth 0.03 whitenoise gain -3 highpass 2000 fade q 0.001 0.03 0.025 pad 0 0.27
mix -v 0.23 "$T/s1.wav" -v 0.14 "$T/s2.wav" -v 0.45 "$T/s3.wav" -v 0.18 "$T/s4.wav" "$T/stab.wav"
finish "$T/stab.wav" "$OUT/stab.wav" 0.001 0.08

# explosion: deep boom with a rumbling noise tail
sox -n $TF "$T/e1.wav" synth 1.3 brownnoise gain -4 lowpass 1400 overdrive 6 fade p 0.004 1.3 1.2
gen "$T/e2.wav" synth 0.7 sine 75:28 fade q 0.004 0.7 0.6 pad 0 0.6
gen "$T/e3.wav" synth 0.08 whitenoise lowpass 4000 fade q 0.001 0.08 0.07 pad 0 1.22
mix -v 0.42 "$T/e1.wav" -v 0.38 "$T/e2.wav" -v 0.21 "$T/e3.wav" "$T/explosion.wav"
finish "$T/explosion.wav" "$OUT/explosion.wav" 0.003 0.3

# gunshot: sharp crack with a short low pop and a quick tail
gen "$T/g1.wav" synth 0.32 whitenoise gain -3 highpass 600 fade q 0.0005 0.32 0.31 fade q 0 0.2 0.19
gen "$T/g2.wav" synth 0.12 sine 260:60 fade q 0.001 0.12 0.11 pad 0 0.2
gen "$T/g3.wav" synth 0.32 brownnoise lowpass 900 fade q 0.002 0.32 0.3
mix -v 0.43 "$T/g1.wav" -v 0.35 "$T/g2.wav" -v 0.22 "$T/g3.wav" "$T/gunshot.wav"
finish "$T/gunshot.wav" "$OUT/gunshot.wav" 0.0005 0.06

# coin: two-tone bright chime
gen "$T/c1.wav" synth 0.09 sine 1319 sine 2638 remix 1,2v0.25 fade q 0.002 0.09 0.02
gen "$T/c2.wav" synth 0.42 sine 1976 sine 3952 remix 1,2v0.25 fade q 0.002 0.42 0.38
sox "$T/c1.wav" "$T/c2.wav" "$T/coin.wav"
finish "$T/coin.wav" "$OUT/coin.wav" 0.001 0.05

# click: tiny UI tick
gen "$T/k1.wav" synth 0.045 sine 1800:900 fade q 0.0005 0.045 0.04
gen "$T/k2.wav" synth 0.012 whitenoise gain -3 highpass 3000 fade q 0.0005 0.012 0.01 pad 0 0.033
mix -v 0.71 "$T/k1.wav" -v 0.29 "$T/k2.wav" "$T/click.wav"
finish "$T/click.wav" "$OUT/click.wav" 0.0005 0.01

# win: short happy arpeggio, last note held
i=0
for n in "523 0.11" "659 0.11" "784 0.11" "1047 0.5"; do
  set -- $n
  gen "$T/w$i.wav" synth "$2" triangle "$1" sine "$(( $1 * 2 ))" remix 1,2v0.3 fade q 0.003 "$2" "$(echo "$2 * 0.6" | bc -l)"
  i=$((i + 1))
done
sox "$T/w0.wav" "$T/w1.wav" "$T/w2.wav" "$T/w3.wav" "$T/win.wav"
finish "$T/win.wav" "$OUT/win.wav" 0.002 0.1

# whoosh: airy noise swelling and fading while its band sweeps up then down
gen "$T/wh.wav" synth 0.55 pinknoise band 900 600 bend 0.02,700,0.22 0.02,-900,0.24 lowpass 3500 \
  fade h 0.2 0.55 0.3
finish "$T/wh.wav" "$OUT/whoosh.wav" 0.01 0.05

# slingshot: the band's creak as it is pulled (a rising rubbery squeak)
gen "$T/st1.wav" synth 0.35 sawtooth 180:420 lowpass 1200 fade q 0.02 0.35 0.12
finish "$T/st1.wav" "$OUT/stretch.wav" 0.02 0.1

# slingshot: the band let go (a low twang), two takes so launches do not all sound alike
for v in "1 110 0.42" "2 128 0.38"; do
  set -- $v
  gen "$T/tw$1a.wav" synth "$3" sine "$2":"$(( $2 / 2 ))" fade q 0.002 "$3" "$(echo "$3 * 0.8" | bc -l)"
  gen "$T/tw$1b.wav" synth 0.25 pinknoise band 1400 900 fade q 0.002 0.25 0.22
  mix -v 0.7 "$T/tw$1a.wav" -v 0.3 "$T/tw$1b.wav" "$T/tw$1.wav"
  finish "$T/tw$1.wav" "$OUT/launch_$1.wav" 0.002 0.08
done

# wood breaking: a dry crack and a hollow knock
gen "$T/wb1.wav" synth 0.18 brownnoise highpass 300 lowpass 3000 fade q 0.001 0.18 0.16
gen "$T/wb2.wav" synth 0.22 sine 240:110 fade q 0.002 0.22 0.2
gen "$T/wb3.wav" synth 0.05 whitenoise highpass 2500 fade q 0.0005 0.05 0.045 pad 0.03 0.14
mix -v 0.45 "$T/wb1.wav" -v 0.35 "$T/wb2.wav" -v 0.2 "$T/wb3.wav" "$T/wood.wav"
finish "$T/wood.wav" "$OUT/wood_break.wav" 0.001 0.06

# glass breaking: bright tinkles over a short shatter noise
gen "$T/gl0.wav" synth 0.4 whitenoise highpass 3500 fade q 0.001 0.4 0.36
i=1
for f in 2637 3520 4186 3136; do
  gen "$T/gl$i.wav" synth 0.3 sine $f fade q 0.001 0.3 0.28 pad "0.0$i" 0
  i=$((i + 1))
done
mix -v 0.4 "$T/gl0.wav" -v 0.15 "$T/gl1.wav" -v 0.15 "$T/gl2.wav" -v 0.15 "$T/gl3.wav" -v 0.15 "$T/gl4.wav" "$T/glass.wav"
finish "$T/glass.wav" "$OUT/glass_break.wav" 0.001 0.1

# target popping: a rubbery pop and a falling squeal
gen "$T/p1.wav" synth 0.08 sine 900:200 fade q 0.001 0.08 0.06
gen "$T/p2.wav" synth 0.3 square 700:260 lowpass 2000 fade q 0.01 0.3 0.25 pad 0.05 0
gen "$T/p3.wav" synth 0.04 whitenoise lowpass 2500 fade q 0.0005 0.04 0.035
mix -v 0.45 "$T/p1.wav" -v 0.3 "$T/p2.wav" -v 0.25 "$T/p3.wav" "$T/pop.wav"
finish "$T/pop.wav" "$OUT/pop.wav" 0.001 0.05

# level lost: three falling notes
i=0
for n in "392 0.16" "330 0.16" "262 0.45"; do
  set -- $n
  gen "$T/l$i.wav" synth "$2" triangle "$1" fade q 0.003 "$2" "$(echo "$2 * 0.6" | bc -l)"
  i=$((i + 1))
done
sox "$T/l0.wav" "$T/l1.wav" "$T/l2.wav" "$T/lose.wav"
finish "$T/lose.wav" "$OUT/lose.wav" 0.002 0.12

# splat: a wet slap (a short low thump under a burst of filtered noise)
gen "$T/w1.wav" synth 0.18 brownnoise lowpass 1200 highpass 120 fade q 0.001 0.18 0.16
gen "$T/w2.wav" synth 0.12 sine 180:70 fade q 0.002 0.12 0.1
mix -v 0.6 "$T/w1.wav" -v 0.4 "$T/w2.wav" "$T/splat.wav"
finish "$T/splat.wav" "$OUT/splat.wav" 0.001 0.06

for f in "$OUT"/*.wav; do
  printf '%-28s %ss\n' "$f" "$(sox --i -D "$f")"
done
