// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games on the board in a real browser, by clicks and by keys, on a clock the test moves:
// the history the browser keeps must be the desktop's, byte for byte, for the same seed and the
// same answers. The desktop's side is tools/transcript/played_game.cpp, which plays the same plan.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { servedBrowser, axeViolations, shots } from "./browser.mjs";

const served = servedBrowser();
const playedGame = process.env.ZENQUO_PLAYED_GAME;
const date = { year: 2026, month: 3, day: 9 };
const player = "Kim Lee";
const firstAnswerSquare = 24;

// The history and the answer record the desktop's rules leave for the plan.
function desktopFiles(seed, game) {
  const folder = mkdtempSync(join(tmpdir(), "zenquo-played-"));
  try {
    const day = `${date.year}-${date.month}-${date.day}`;
    execFileSync(playedGame, [seed, game.code, game.way, game.type, player, day, folder].map(String), {
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    });
    const read = (name) => (existsSync(join(folder, name)) ? readFileSync(join(folder, name), "latin1") : null);
    return { history: read("vexdata.txt"), answers: read("vexanswers.txt") };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

async function signedIn(seed, game, viewport = { width: 1280, height: 800 }) {
  const context = await served.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  await page.evaluateOnNewDocument((hooks) => {
    window.zenquoTest = hooks;
  }, { seed, date, game });
  await page.setViewport(viewport);
  await page.goto(served.base, { waitUntil: "load" });
  await page.waitForFunction(() => document.body.dataset.screen === "splash");
  await page.keyboard.press("Space");
  await page.waitForFunction(() => document.body.dataset.screen === "sign-in");
  await page.type("#player-name", player);
  await page.click("#ok");
  await page.waitForFunction(() => document.body.dataset.screen === "board");
  return { page, errors, close: () => context.close() };
}

// The plan of played_game.cpp: the clock moves a tenth at a time; once the answers have been taken
// for two seconds, the n-th answer goes to answer square (n mod 5) + 1, or formula choice n mod 5;
// the start button is pressed whenever it takes a click. By keys, the digit of that square or
// choice and Enter do the same.
async function play(page, byKeys) {
  let answers = 0;
  const news = [];
  for (let round = 0; round < 2000; ++round) {
    const next = await page.evaluate((k, square) => {
      const takes = (role) => document.querySelector(`[data-role="${role}"]:not([hidden])`)?.dataset.takes === "true";
      let waited = 0;
      for (let step = 0; step < 5000; ++step) {
        window.zenquoTest.advance(1);
        if (document.body.dataset.gameOver === "true") return { what: "over" };
        const answer = takes(`square ${square}`) ? "square" : takes(`choice ${k}`) ? "choice" : null;
        if (answer !== null) {
          if (++waited < 20) continue;
          return { what: answer, role: answer === "square" ? `square ${square}` : `choice ${k}` };
        }
        waited = 0;
        if (takes("start")) return { what: "start", role: "start" };
      }
      return { what: "stuck" };
    }, answers % 5, firstAnswerSquare + (answers % 5));
    if (next.what === "over") break;
    assert.notEqual(next.what, "stuck", "the board stopped taking clicks");
    if (byKeys) {
      await page.keyboard.press(next.what === "start" ? "Enter" : String((answers % 5) + 1));
    } else if (next.what === "start") {
      await page.click('button[data-role="start"]:not([hidden])');
    } else {
      await page.click(`[data-role="${next.role}"]:not([hidden])`);
    }
    if (next.what !== "start") ++answers;
    news.push(...(await page.$$eval("#board-news p", (lines) => lines.map((l) => l.textContent))).slice(news.length));
  }
  await page.waitForFunction(() => Number(document.body.dataset.historyKept ?? 0) > 0);
  return { answers, news };
}

async function stored(page, name) {
  return page.evaluate(async (file) => {
    const open = indexedDB.open("zenquo", 1);
    const db = await new Promise((resolve) => (open.onsuccess = () => resolve(open.result)));
    const bytes = await new Promise((resolve) => {
      const r = db.transaction("files").objectStore("files").get(file);
      r.onsuccess = () => resolve(r.result);
    });
    db.close();
    return bytes === undefined ? null : Array.from(bytes, (b) => String.fromCharCode(b)).join("");
  }, name);
}

const games = [
  { name: "Calculate Value", game: { code: 203, way: 0, type: 1 }, seed: 11 },
  { name: "Choose Formula", game: { code: 205, way: 1, type: 1 }, seed: 12 },
  { name: "Figure Formula", game: { code: 202, way: 2, type: 1 }, seed: 13 },
  { name: "Time Trial of Calculate Value", game: { code: 204, way: 0, type: 2 }, seed: 14 },
];

for (const { name, game, seed } of games) {
  for (const byKeys of [false, true]) {
    test(`a ${game.type === 2 ? "" : "Ten Problem game of "}${name} by ${byKeys ? "keys" : "clicks"} keeps the desktop's history and answer lines`, async () => {
      const { page, errors, close } = await signedIn(seed, game);
      const { answers, news } = await play(page, byKeys);
      assert.ok(answers >= 10, `${answers} answers`);
      const desktop = desktopFiles(seed, game);
      const history = await stored(page, "vexdata.txt");
      assert.equal(history, desktop.history);
      assert.match(history, /^"Kim Lee","03-09-2026",/);
      // One line per answer, as the desktop writes them.
      const answered = await stored(page, "vexanswers.txt");
      assert.equal(answered, desktop.answers);
      assert.equal(answered.split("\r\n").length - 1, answers);
      // The live region said the problems and the outcomes as they came.
      assert.ok(news.length >= 20, `${news.length} announcements`);
      assert.ok(news.some((line) => /^Right\. |^Wrong\. /.test(line)), news.join("\n"));
      assert.deepEqual(await axeViolations(page, { designedColours: true }), []);
      if (!byKeys) await page.screenshot({ path: join(shots, `board-${game.way}-game-over.png`) });
      assert.deepEqual(errors, []);
      await close();
    });
  }
}

test("the squares, the formula line and the start button carry the desktop's spoken names", async () => {
  const { page, errors, close } = await signedIn(21, { code: 203, way: 0, type: 1 });
  await page.evaluate(() => window.zenquoTest.advance(5));
  await page.click('button[data-role="start"]:not([hidden])');
  await page.evaluate(() => {
    for (let step = 0; step < 5000 && document.querySelector('[data-role="square 24"]')?.dataset.takes !== "true"; ++step)
      window.zenquoTest.advance(1);
  });
  const session = await page.createCDPSession();
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  const names = nodes.filter((n) => !n.ignored).map((n) => n.name?.value ?? "");
  assert.ok(names.some((n) => /^x equals (minus )?\d+$/.test(n)), names.join(" | "));
  assert.ok(names.some((n) => /^answer 1: (minus )?\d+$/.test(n)), names.join(" | "));
  assert.ok(names.some((n) => n.startsWith("formula: z = ")), names.join(" | "));
  await page.screenshot({ path: join(shots, "board-problem-1280x800.png") });
  assert.deepEqual(await axeViolations(page, { designedColours: true }), []);
  assert.deepEqual(errors, []);
  await close();
});
