#!/usr/bin/env bash
# Refreshes resources/translations/*.ts from the texts in src/ (tr(),
# translate(), QT_TR_NOOP ...). New texts arrive unfinished; texts gone from
# the sources are dropped. English is the source language: en.ts keeps only
# the plural forms of texts counted with %n.
# Usage: tools/update-translations.sh          refresh the .ts files
#        tools/update-translations.sh --check  refresh copies and fail when
#                                              any text is left untranslated
#
# Terms, kept the same in every text of a language: board, side, part, pad,
# pin, net, schematic, measurement (and a SmartBox set of measurements).
#   ar  لوحة، وجه، قطعة، نقطة، طرف، خط، مخطط، قياس (مجموعة قياس)
#   da  printkort, side, komponent, pad, ben, net, diagram, måling (målesæt)
#   de  Platine, Seite, Bauteil, Pad, Pin, Netz, Schaltplan, Messung (Messsatz)
#   es  placa, cara, componente, pad, pin, línea, esquemático, medición (conjunto)
#   fi  piirilevy, puoli, komponentti, juotospiste, pinni, verkko, piirikaavio, mittaus (mittaussarja)
#   fr  carte, face, composant, pastille, broche, ligne, schéma, mesure (jeu de mesures)
#   hr  pločica, strana, komponenta, lemna točka, pin, mreža, shema, mjerenje (skup)
#   hu  alaplap, oldal, alkatrész, forrasztási pont, láb, hálózat, kapcsolási rajz, mérés (készlet)
#   it  scheda, lato, componente, piazzola, pin, linea, schema, misura (set)
#   km  បន្ទះសៀគ្វី, ផ្ទៃ, សមាសភាគ, ចំណុចផ្សារ, ជើង, ខ្សែ, ប្លង់សៀគ្វី, រង្វាស់ (សំណុំ)
#   lt  plokštė, pusė, komponentas, kontaktinė aikštelė, kojelė, grandinė, schema, matavimas (rinkinys)
#   nb  kretskort, side, komponent, loddepunkt, pinne, nett, koblingsskjema, måling (målesett)
#   pl  płytka, strona, element, pad, pin, sieć, schemat, pomiar (zestaw)
#   pt-BR placa, lado, componente, ilha, pino, linha, esquema elétrico, medição (conjunto)
#   ru  плата, сторона, компонент, площадка, вывод, цепь, схема, измерение (набор)
#   sl  tiskanina, stran, komponenta, blazinica, priključek, povezava, shema, meritev (nabor)
# Quotation marks as each language writes them („…“, « … », «…», »…«, ”…”).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ts_dir="$here/resources/translations"
lupdate="$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)"
check=0
[ "${1:-}" = "--check" ] && check=1

work="$ts_dir"
if [ $check -eq 1 ]; then
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  cp "$ts_dir"/*.ts "$work"/
fi

others=()
for ts in "$work"/*.ts; do
  [ "$(basename "$ts")" = en.ts ] || others+=("$ts")
done
opts=(-silent -locations none -no-obsolete -no-ui-lines -extensions cpp,h)
"$lupdate" "${opts[@]}" "$here/src" -ts "${others[@]}"
"$lupdate" "${opts[@]}" -pluralonly "$here/src" -ts "$work/en.ts"

if [ $check -eq 1 ]; then
  bad=0
  for ts in "$work"/*.ts; do
    n=$(grep -c 'type="unfinished"\|type="obsolete"\|type="vanished"' "$ts" || true)
    if [ "$n" -ne 0 ]; then
      echo "$(basename "$ts"): $n texts untranslated or stale" >&2
      bad=1
    fi
  done
  exit $bad
fi
