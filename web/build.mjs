// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the browser version's folder together: the page, its bundled script, the rules'
// WebAssembly, the art and the fonts.
//
//   node build.mjs <rules build folder> <site folder>
import { build } from "esbuild";
import { copyFileSync, mkdirSync, rmSync } from "node:fs";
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
for (const picture of ["light_bulb"])
  copyFileSync(join(here, "..", "src", "app", "ui", "art", `${picture}.svg`), join(site, "art", `${picture}.svg`));
copyFileSync(join(here, "..", "packaging", "icon.svg"), join(site, "icon.svg"));
// The fonts the desktop draws with, from Debian's fonts-liberation.
const fonts = "/usr/share/fonts/truetype/liberation";
for (const face of ["LiberationSans-BoldItalic", "LiberationSerif-BoldItalic"])
  copyFileSync(join(fonts, `${face}.ttf`), join(site, "fonts", `${face}.ttf`));
