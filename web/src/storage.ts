// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history file kept in the browser's own storage (IndexedDB, which every browser the game
// runs in has), byte for byte as the game's writer wrote it. Nothing leaves the machine.

const databaseName = "zenquo";
const storeName = "files";
export const historyFile = "vexdata.txt";
// Every answer of every game, beside the history.
export const answerFile = "vexanswers.txt";

function open(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(databaseName, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(storeName);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error("IndexedDB would not open"));
  });
}

// The stored bytes of `name`, or null when there are none.
export async function readStored(name: string): Promise<Uint8Array | null> {
  const database = await open();
  try {
    return await new Promise((resolve, reject) => {
      const request = database.transaction(storeName, "readonly").objectStore(storeName).get(name);
      request.onsuccess = () => resolve(request.result instanceof Uint8Array ? request.result : null);
      request.onerror = () => reject(request.error ?? new Error(`reading ${name} failed`));
    });
  } finally {
    database.close();
  }
}

// Replaces the stored bytes of `name`; resolves once the browser has committed them.
export async function writeStored(name: string, bytes: Uint8Array): Promise<void> {
  const database = await open();
  try {
    await new Promise<void>((resolve, reject) => {
      const transaction = database.transaction(storeName, "readwrite");
      transaction.objectStore(storeName).put(bytes, name);
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error ?? new Error(`writing ${name} failed`));
      transaction.onabort = () => reject(transaction.error ?? new Error(`writing ${name} was stopped`));
    });
  } finally {
    database.close();
  }
}
