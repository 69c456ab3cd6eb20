// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's clock and timers. A test that replays a game sets `zenquoTest` on the window before
// the page loads: the clock then stands still until the test moves it, and each move runs the
// timers as often as they would have run. Nothing a player does can reach this.

export interface TestHooks {
  seed?: number;
  date?: { year: number; month: number; day: number };
  game?: { code: number; way: number; type: number };
  // Filled in by the page.
  now?: number;
  advance?: (steps: number) => void;
}

declare global {
  interface Window {
    zenquoTest?: TestHooks;
  }
}

export const testHooks: TestHooks | undefined = window.zenquoTest;

type Timer = { every: number; due: number; run: () => void };
const timers: Timer[] = [];

if (testHooks !== undefined) {
  testHooks.now = 1000;
  // Steps of a tenth of a second, the board's tick.
  testHooks.advance = (steps: number): void => {
    for (let k = 0; k < steps; ++k) {
      testHooks.now = Math.round(((testHooks.now ?? 0) + 0.1) * 10) / 10;
      for (const timer of timers)
        if (timer.due <= (testHooks.now ?? 0) + 1e-9) {
          timer.due += timer.every;
          timer.run();
        }
    }
  };
}

export const pageClock = {
  seconds(): number {
    return testHooks?.now ?? performance.now() / 1000;
  },
  today(): { year: number; month: number; day: number } {
    if (testHooks?.date !== undefined) return testHooks.date;
    const now = new Date();
    return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
  },
  // Seconds since midnight; a replayed game begins at 14:05:09.
  timeOfDay(): number {
    if (testHooks !== undefined) return 50709 + Math.floor(pageClock.seconds() - 1000);
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds();
  },
  // Runs `run` every `seconds` from now on.
  every(seconds: number, run: () => void): void {
    if (testHooks !== undefined) {
      timers.push({ every: seconds, due: pageClock.seconds() + seconds, run });
      return;
    }
    window.setInterval(run, seconds * 1000);
  },
};
