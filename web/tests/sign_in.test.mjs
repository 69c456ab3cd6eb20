// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sign-in screen in a real browser, over a history kept in the browser's storage: the known
// players listed in the rules' order, every refusal the desktop gives, and signing in by typing,
// by the list and by keys alone.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { servedBrowser, axeViolations, shots } from "./browser.mjs";

const served = servedBrowser();

const history = [
  '"Zoe","03-07-2001",203,#FALSE#,1180,30,1',
  '"Alex Doe","03-07-2001",101,#FALSE#,400,30,1',
  '"émile","03-08-2001",102,#FALSE#,500,30,1',
  '"Ann","03-09-2001",103,#FALSE#,300,30,1',
  '"ann","03-09-2001",103,#FALSE#,310,30,1',
]
  .map((line) => line + "\r\n")
  .join("");

// A page whose browser storage holds `lines` as the history, shown at the sign-in screen.
async function atSignIn(lines, languages = ["en-US"]) {
  const context = await served.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, "languages", { get: () => list });
    Object.defineProperty(navigator, "language", { get: () => list[0] });
  }, languages);
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(served.base, { waitUntil: "load" });
  if (lines !== null) {
    await page.evaluate(async (text) => {
      const open = indexedDB.open("zenquo", 1);
      open.onupgradeneeded = () => open.result.createObjectStore("files");
      const db = await new Promise((resolve) => (open.onsuccess = () => resolve(open.result)));
      const t = db.transaction("files", "readwrite");
      t.objectStore("files").put(new TextEncoder().encode(text), "vexdata.txt");
      await new Promise((resolve) => (t.oncomplete = resolve));
      db.close();
    }, lines);
    await page.reload({ waitUntil: "load" });
  }
  await page.waitForFunction(() => document.body.dataset.screen === "splash");
  await page.keyboard.press("Space");
  await page.waitForFunction(() => document.body.dataset.screen === "sign-in");
  return { page, errors, close: () => context.close() };
}

const listed = (page) => page.$$eval("#player-list option", (options) => options.map((o) => o.textContent));

test("the known players from the stored history, in the rules' order", async () => {
  const { page, errors, close } = await atSignIn(history);
  // Letters beyond ASCII after all of ASCII, as the desktop lists them.
  assert.deepEqual(await listed(page), ["Alex Doe", "Ann", "ann", "Zoe", "émile"]);
  // The key that ended the splash typed nothing.
  assert.equal(await page.$eval("#player-name", (e) => e.value), "");
  assert.equal(await page.evaluate(() => document.activeElement.id), "player-name");
  assert.equal(await page.$eval("#ok", (e) => e.disabled), true);
  assert.deepEqual(await axeViolations(page), []);
  await page.screenshot({ path: join(shots, "sign-in-1280x800.png") });
  assert.deepEqual(errors, []);
  await close();
});

test("every refusal of a typed name, and the text kept for correction", async () => {
  const { page, errors, close } = await atSignIn(history);
  for (const [typed, title, message] of [
    ["ANN", "Name Error", "Sorry, your first name is already being used by another player.  Please enter your first and last name."],
    ["ÉMILE", "Name Error", "Sorry, your first name is already being used by another player.  Please enter your first and last name."],
    ['Ann "the Great"', "Name", 'Your name cannot contain a double quote (") or a special character such as a tab or a line break.  Please type your name with letters, numbers and blanks.'],
    ["Zo\u200be", "Name", "Your name cannot contain an invisible character, such as a zero-width space or a mark that changes the writing direction.  Please type your name with letters, numbers and blanks."],
    ["", "Name", "You must enter your name to play!"],
  ]) {
    await page.$eval("#player-name", (e, value) => {
      e.value = value;
      e.dispatchEvent(new Event("input"));
    }, typed);
    await page.focus("#player-name");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("refusal").open);
    assert.equal(await page.$eval("#refusal-title", (e) => e.textContent), title);
    assert.equal(await page.$eval("#refusal-message", (e) => e.textContent), message);
    if (typed === "ANN") {
      assert.deepEqual(await axeViolations(page), []);
      await page.screenshot({ path: join(shots, "sign-in-refusal-1280x800.png") });
    }
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("refusal").open);
    assert.equal(await page.$eval("#player-name", (e) => e.value), typed);
    assert.equal(await page.evaluate(() => document.activeElement.id), "player-name");
    assert.equal(await page.$eval("#ok", (e) => e.disabled), true);
    assert.equal(await page.evaluate(() => document.body.dataset.screen), "sign-in");
  }
  assert.deepEqual(errors, []);
  await close();
});

test("a new name signs in composed; a listed one by its own bytes, by keys alone", async () => {
  {
    const { page, close } = await atSignIn(history);
    await page.type("#player-name", "Nin\u0303a Lee");
    assert.equal(await page.$eval("#ok", (e) => e.disabled), false);
    await page.click("#ok");
    await page.waitForFunction(() => document.body.dataset.screen === "board");
    assert.equal(await page.evaluate(() => document.body.dataset.player), "Niña Lee");
    await close();
  }
  {
    const { page, close } = await atSignIn(history);
    // Tab passes the disabled OK and reaches the list, which selects its first row; Down, Enter
    // signs in as the second.
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "player-list");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.body.dataset.screen === "board");
    assert.equal(await page.evaluate(() => document.body.dataset.player), "Ann");
    await close();
  }
});

test("the sign-in screen in German, from a first start with no history", async () => {
  const { page, errors, close } = await atSignIn(null, ["de-DE"]);
  assert.deepEqual(await listed(page), []);
  assert.equal(await page.$eval("#ok", (e) => e.textContent), "OK");
  const welcome = await page.$eval("#welcome", (e) => e.textContent);
  assert.notEqual(welcome, "Welcome to Zenquo");
  assert.deepEqual(await axeViolations(page), []);
  await page.screenshot({ path: join(shots, "sign-in-de-1280x800.png") });
  assert.deepEqual(errors, []);
  await close();
});

test("the designed texts keep their two blanks after a full stop", async () => {
  const { page, close } = await atSignIn(null);
  const widths = await page.evaluate(() => {
    const label = document.getElementById("first-time");
    const probe = label.cloneNode(true);
    probe.id = "";
    probe.textContent = label.textContent.replace("  ", " ");
    label.parentElement.append(probe);
    const textWidth = (node) => {
      const range = document.createRange();
      range.selectNodeContents(node);
      return range.getBoundingClientRect().width;
    };
    const result = [textWidth(label), textWidth(probe)];
    probe.remove();
    return result;
  });
  assert.ok(widths[0] > widths[1], `shown ${widths[0]} px, with one blank ${widths[1]} px`);
  await close();
});

test("Exit says goodbye, and the goodbye's Exit starts the game afresh", async () => {
  const { page, errors, close } = await atSignIn(history);
  await page.click("#sign-in-exit");
  await page.waitForFunction(() => document.body.dataset.screen === "goodbye");
  // Nobody has signed in: the first name is empty, as on the desktop.
  assert.equal(await page.$eval("#goodbye-greeting", (e) => e.textContent), "Goodbye, !!!");
  assert.equal(await page.$eval("#enjoy", (e) => e.textContent), "Hope you enjoyed playing!");
  assert.equal(await page.evaluate(() => document.activeElement.id), "goodbye-exit");
  assert.equal(await page.$eval("#sign-in", (e) => e.hidden), true);
  assert.deepEqual(await axeViolations(page), []);
  await page.screenshot({ path: join(shots, "goodbye-1280x800.png") });
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.body.dataset.screen === "splash");
  assert.deepEqual(errors, []);
  await close();
});
