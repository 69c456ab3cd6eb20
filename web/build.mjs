// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the browser version's folder together: the page, its bundled script, the rules'
// WebAssembly, the art and the fonts.
//
//   node build.mjs <rules build folder> <site folder>
import { build } from "esbuild";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const [rules, site] = process.argv.slice(2);
if (!rules || !site) {
  console.error("usage: node build.mjs <rules build folder> <site folder>");
  process.exit(2);
}
rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, "art"), { recursive: true });
mkdirSync(join(site, "fonts"), { recursive: true });
mkdirSync(join(site, "texts"), { recursive: true });

await build({
  entryPoints: [join(here, "src", "main.ts")],
  bundle: true,
  format: "esm",
  target: "es2020",
  minify: true,
  outfile: join(site, "main.js"),
  logLevel: "warning",
});
for (const file of ["index.html", "style.css"]) copyFileSync(join(here, "src", file), join(site, file));
for (const file of ["zenquo.mjs", "zenquo.wasm"]) copyFileSync(join(rules, file), join(site, file));
// The desktop's own art, drawn by the browser from the same SVG files.
// The desktop's own art, drawn by the browser from the same SVG files.
for (const file of readdirSync(join(here, "..", "src", "app", "ui", "art")))
  if (file.endsWith(".svg")) copyFileSync(join(here, "..", "src", "app", "ui", "art", file), join(site, "art", file));
copyFileSync(join(here, "..", "packaging", "icon.svg"), join(site, "icon.svg"));
// The fonts the desktop draws with, from Debian's fonts-liberation.
const fonts = "/usr/share/fonts/truetype/liberation";
for (const face of ["LiberationSans-BoldItalic", "LiberationSerif-BoldItalic", "LiberationSans-Regular", "LiberationSerif-Regular"])
  copyFileSync(join(fonts, `${face}.ttf`), join(site, "fonts", `${face}.ttf`));

// The desktop's translations, turned into the catalogue the rules are handed in the browser:
// for each language, [context, source, translation] of every finished message.
const entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
const unescape = (text) =>
  text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name.startsWith("#x")) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith("#")) return String.fromCodePoint(parseInt(name.slice(1), 10));
    if (!(name in entities)) throw new Error(`unknown entity ${whole}`);
    return entities[name];
  });
for (const language of ["de", "es"]) {
  const ts = readFileSync(join(here, "..", "translations", `zenquo_${language}.ts`), "utf8");
  const messages = [];
  for (const context of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = unescape(/<name>([\s\S]*?)<\/name>/.exec(context[1])[1]);
    for (const message of context[1].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
      const translation = /<translation( type="[a-z]+")?>([\s\S]*?)<\/translation>/.exec(message[1]);
      if (!source || !translation || translation[1]) continue;
      // A text with plural forms gives its first (the rules' texts have none).
      const numerus = /<numerusform>([\s\S]*?)<\/numerusform>/.exec(translation[2]);
      messages.push([name, unescape(source[1]), unescape(numerus ? numerus[1] : translation[2])]);
    }
  }
  if (messages.length < 100) throw new Error(`${language}: only ${messages.length} translated texts`);
  writeFileSync(join(site, "texts", `${language}.json`), JSON.stringify(messages));
}
