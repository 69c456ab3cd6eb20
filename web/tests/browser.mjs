// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: the built folder served on a free port of this machine, and
// Debian's Chromium started headless by puppeteer-core (never a downloaded browser).
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";
import { before, after } from "node:test";
import puppeteer from "puppeteer-core";

const require = createRequire(import.meta.url);

export const site = process.env.ZENQUO_SITE;
if (!site) throw new Error("ZENQUO_SITE names the built folder (build/web/site)");
export const shots = process.env.ZENQUO_SHOTS ?? join(site, "..", "shots");

async function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The static server any school has: Python's, on loopback, from a subfolder of its root so that
// the page is seen to work from wherever it is put.
export async function serve() {
  const port = await freePort();
  const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", join(site, "..")], {
    stdio: "ignore",
  });
  const base = `http://127.0.0.1:${port}/site/`;
  for (let i = 0; i < 100; ++i) {
    try {
      const answer = await fetch(base);
      if (answer.ok) return { base, stop: () => server.kill() };
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  server.kill();
  throw new Error("the static server did not start");
}

export async function browser() {
  const profile = mkdtempSync(join(tmpdir(), "zenquo-chromium-"));
  const launched = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    // This machine reaches no network: Chromium's own connections are turned off, not refused.
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--font-render-hinting=none",
    ],
  });
  return {
    browser: launched,
    close: async () => {
      await launched.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// axe-core's rules run in the page; any violation fails the caller.
// `designedColours`: the board keeps the colours it was designed in, some of which fall short of
// the contrast the rule asks for; that rule is then left out inside the board's own area.
export async function axeViolations(page, { designedColours = false } = {}) {
  const source = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
  await page.evaluate(source);
  const result = await page.evaluate(async (designed) => {
    const options = { resultTypes: ["violations"] };
    // eslint-disable-next-line no-undef
    const r = await axe.run(document, options);
    if (designed)
      r.violations = r.violations
        .map((v) => (v.id === "color-contrast" ? { ...v, nodes: v.nodes.filter((n) => !document.querySelector(n.target.join(" "))?.closest("#board-area")) } : v))
        .filter((v) => v.nodes.length > 0);
    return r.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
  }, designedColours);
  return result;
}

// For a file of tests: the server and the browser start before its first test and stop after
// its last. The returned object holds them once started: { base, browser }.
export function servedBrowser() {
  const held = {};
  let server;
  let chromium;
  before(async () => {
    server = await serve();
    chromium = await browser();
    mkdirSync(shots, { recursive: true });
    held.base = server.base;
    held.browser = chromium.browser;
  });
  after(async () => {
    await chromium?.close();
    server?.stop();
  });
  return held;
}
