// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash in a real browser: drawn from the rules' state as it fades in, accessible, filling
// windows of every shape, and ended by a key or a tap.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { servedBrowser, axeViolations, shots } from "./browser.mjs";

const served = servedBrowser();

async function open(width, height) {
  const page = await served.browser.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  await page.setViewport({ width, height });
  await page.goto(served.base, { waitUntil: "load" });
  await page.waitForFunction(() => document.body.dataset.screen === "splash");
  return { page, errors };
}

const colour = (page, id) => page.$eval(`#${id}`, (e) => getComputedStyle(e).color);

test("the splash fades in as the rules say, and a key hands over", async () => {
  const { page, errors } = await open(1280, 800);
  // Before the first tick the captions are the background's blue: nothing shows yet.
  assert.equal(await colour(page, "title"), "rgb(0, 0, 255)");
  assert.equal(await page.$eval("#title", (e) => e.hidden), true);
  // The title fades in from tick 42 to 51, to yellow over a black shadow.
  await page.waitForFunction(() => Number(document.body.dataset.splashTicks) >= 52, { timeout: 15000 });
  assert.equal(await colour(page, "quillory"), "rgb(255, 255, 0)");
  assert.equal(await colour(page, "quillory-shadow"), "rgb(0, 0, 0)");
  assert.equal(await colour(page, "title"), "rgb(255, 255, 0)");
  assert.equal(await page.$eval("#title", (e) => e.hidden), false);
  assert.equal(await page.$eval("#bulb-left", (e) => e.hidden), false);
  assert.equal(await page.$eval("#press-any-key", (e) => e.textContent), "Press Any Key To Continue");
  assert.deepEqual(await axeViolations(page), []);
  await page.screenshot({ path: join(shots, "splash-1280x800.png") });
  const ticks = Number(await page.evaluate(() => document.body.dataset.splashTicks));
  await page.keyboard.press("Shift");
  await page.waitForFunction(() => document.body.dataset.screen === "sign-in");
  // Ended: the timer is stopped, the animation goes no further.
  await new Promise((r) => setTimeout(r, 300));
  assert.ok(Number(await page.evaluate(() => document.body.dataset.splashTicks)) <= ticks + 1);
  assert.deepEqual(errors, []);
  await page.close();
});

test("the splash keeps its shape and fills windows of every shape", async () => {
  for (const [width, height] of [
    [412, 915],
    [1280, 800],
    [3840, 2160],
  ]) {
    const { page, errors } = await open(width, height);
    const box = await page.$eval("#splash .design", (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    // As large as the window allows, centred, never cut, in the designed proportions.
    assert.ok(box.left >= -0.5 && box.top >= -0.5, `${width}x${height}: ${JSON.stringify(box)}`);
    assert.ok(box.left + box.width <= width + 0.5 && box.top + box.height <= height + 0.5);
    assert.ok(Math.abs(box.width - width) < 1 || Math.abs(box.height - height) < 1);
    assert.ok(Math.abs(box.width / box.height - 632 / 423) < 0.01);
    // The blue fills the whole window around it.
    const corner = await page.evaluate(() => getComputedStyle(document.getElementById("splash")).backgroundColor);
    assert.equal(corner, "rgb(0, 0, 255)");
    await page.waitForFunction(() => Number(document.body.dataset.splashTicks) >= 52, { timeout: 15000 });
    await page.screenshot({ path: join(shots, `splash-${width}x${height}.png`) });
    // A tap ends it as a key does.
    await page.tap("#splash");
    await page.waitForFunction(() => document.body.dataset.screen === "sign-in");
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test("the splash speaks the browser's language from the desktop's translations", async () => {
  for (const [languages, quillory, key, lang] of [
    [["de-DE", "de"], "Quillory präsentiert", "Weiter mit beliebiger Taste", "de"],
    [["es-ES"], null, null, "es"],
    [["fr-FR", "en-GB"], "Quillory Presents", "Press Any Key To Continue", "en"],
  ]) {
    const page = await served.browser.newPage();
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, "languages", { get: () => list });
      Object.defineProperty(navigator, "language", { get: () => list[0] });
    }, languages);
    await page.goto(served.base, { waitUntil: "load" });
    await page.waitForFunction(() => document.body.dataset.screen === "splash");
    assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
    const shown = await page.$eval("#quillory", (e) => e.textContent);
    const press = await page.$eval("#press-any-key", (e) => e.textContent);
    if (quillory !== null) {
      assert.equal(shown, quillory);
      assert.equal(press, key);
    } else {
      // Spanish: the translation, not the English source.
      assert.notEqual(press, "Press Any Key To Continue");
      assert.ok(press.length > 0);
    }
    await page.close();
  }
});
