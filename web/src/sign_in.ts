// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sign-in screen: the rules check a typed name and order the known players; the page shows
// their answers and forwards what the player types, clicks and presses.
import type { Game } from "./rules";
import { element } from "./page";

export function runSignIn(game: Game, signedIn: () => void, exit: () => void): void {
  const screen = element("sign-in");
  const typed = element<HTMLInputElement>("player-name");
  const ok = element<HTMLButtonElement>("ok");
  const list = element<HTMLSelectElement>("player-list");
  const refusal = element<HTMLDialogElement>("refusal");

  for (const [id, which] of [
    ["welcome", "welcome"],
    ["please-sign-in", "please"],
    ["first-time", "first-time"],
    ["otherwise", "otherwise"],
    ["ok", "ok"],
    ["sign-in-exit", "exit"],
    ["refusal-ok", "ok"],
  ] as const) {
    element(id).textContent = game.signInText(which);
  }
  // The light bulb stands right of the welcome, whatever its length in this language.
  const welcome = element("welcome");
  list.replaceChildren();
  for (let row = 0; row < game.playerRows(); ++row) {
    const option = document.createElement("option");
    option.value = String(row);
    option.textContent = game.playerRow(row);
    list.append(option);
  }

  screen.hidden = false;
  document.body.dataset.screen = "sign-in";
  element("welcome-picture").style.left = `${40 + welcome.offsetWidth + 16}px`;
  typed.focus();

  const leave = (): void => {
    screen.hidden = true;
    document.body.dataset.player = game.playerName();
    signedIn();
  };
  const signInTyped = (): void => {
    const refused = game.refusal(typed.value);
    const words = Array.from({ length: refused.size() }, (_, k) => refused.get(k));
    refused.delete();
    if (words.length === 2) {
      element("refusal-title").textContent = words[0];
      element("refusal-message").textContent = words[1];
      refusal.showModal();
      ok.disabled = true;
      return;
    }
    game.signInTyped(typed.value);
    leave();
  };
  const signInListed = (): void => {
    if (list.selectedIndex < 0) return;
    game.signInListed(list.selectedIndex);
    leave();
  };

  typed.addEventListener("input", () => (ok.disabled = false));
  typed.addEventListener("keydown", (event) => {
    if (event.key !== "Enter") return;
    // The same Enter must not also press the refusal's OK, which has the focus by then.
    event.preventDefault();
    signInTyped();
  });
  ok.addEventListener("click", signInTyped);
  // The text stays for correction, and the text box has the focus back.
  refusal.addEventListener("close", () => typed.focus());
  list.addEventListener("dblclick", signInListed);
  list.addEventListener("keydown", (event) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    signInListed();
  });
  element("sign-in-exit").addEventListener("click", () => {
    screen.hidden = true;
    exit();
  });
  // Reaching the list from the keyboard selects a name at once, so Enter signs in.
  list.addEventListener("focus", () => {
    if (list.selectedIndex < 0 && list.options.length > 0) list.selectedIndex = 0;
  });
}
