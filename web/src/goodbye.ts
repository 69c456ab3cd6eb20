// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The goodbye screen. Its Exit ends the game: a page the game did not open itself cannot close,
// so the game starts afresh at its splash, as the program would when started again.
import type { Game } from "./rules";
import { element } from "./page";

export function runGoodbye(game: Game): void {
  element("goodbye-greeting").textContent = game.goodbyeText("goodbye");
  const enjoy = element("enjoy");
  enjoy.textContent = game.goodbyeText("enjoy");
  const exit = element<HTMLButtonElement>("goodbye-exit");
  exit.textContent = game.goodbyeText("exit");
  element("goodbye").hidden = false;
  document.body.dataset.screen = "goodbye";
  // The smile stands right of the words, whatever their length in this language.
  element("smile-picture").style.left = `${32 + enjoy.offsetWidth + 16}px`;
  exit.focus();
  exit.addEventListener("click", () => {
    document.body.dataset.screen = "ended";
    window.close();
    window.location.reload();
  });
}
