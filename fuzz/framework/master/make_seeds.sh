#!/bin/sh
# Writes one seed per packaged table into the folder $1: the table byte the
# fuzzer switches on, then the table's JSON.
set -eu
out=${1:?usage: make_seeds.sh OUTDIR}
master=$(dirname "$0")/../../../resources/Texts/Master
mkdir -p "$out"
i=0
for name in Item Equipment Gacha GachaLot Shop Product LoginBonus AreaClearBonus CubeItem BgItem Chara BattleParam \
    ScriptCommand ScriptVar Talk TiledCell TiledObject TiledDrops Recommend Test Hoge Localization Root; do
  { printf "\\$(printf '%03o' "$i")"; cat "$master/${name}Master.json"; } > "$out/$name"
  i=$((i + 1))
done
