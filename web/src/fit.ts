// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's rule for a caption too long for its control in some language: a smaller font in
// steps of 5 % down to 70 % of the designed size, then a second line where the control is tall
// enough for two, then smaller still, down to 5 points. Never cut.

const floor = 0.7;
const step = 0.05;
const leastPoints = 5;

function fits(made: HTMLElement): boolean {
  return made.scrollWidth <= made.clientWidth + 0.5 && made.scrollHeight <= made.clientHeight + 0.5;
}

function withPoints(font: string, designed: number, points: number): string {
  return font.replace(`${(designed * 96) / 72}px`, `${(points * 96) / 72}px`);
}

export function fitText(made: HTMLElement, font: string, designed: number): void {
  made.style.font = font;
  made.style.whiteSpace = "pre";
  if (made.textContent === "" || made.clientWidth === 0 || fits(made)) return;
  const sizes: number[] = [];
  for (let share = 1; share >= floor - 1e-9; share -= step) sizes.push(designed * share);
  const below: number[] = [];
  for (let points = designed * floor - 0.5; points >= leastPoints; points -= 0.5) below.push(points);
  const tryAt = (points: number, wrap: boolean): boolean => {
    made.style.font = withPoints(font, designed, points);
    made.style.whiteSpace = wrap ? "pre-wrap" : "pre";
    return fits(made);
  };
  const mayWrap = (points: number): boolean => made.clientHeight >= 2 * ((points * 96) / 72) * 1.15;
  for (const points of sizes) if (tryAt(points, false)) return;
  for (const points of sizes) if (mayWrap(points) && tryAt(points, true)) return;
  for (const points of below) {
    if (tryAt(points, false)) return;
    if (mayWrap(points) && tryAt(points, true)) return;
  }
  tryAt(leastPoints, mayWrap(leastPoints));
}
