// The settings store in IndexedDB: one record per key, { type, number,
// text } as the engine's store keeps them. Everything is read once at
// start; each flush of the game is one transaction, so it is kept whole or
// not at all. A browser that refuses the store (private mode, storage
// turned off, quota) leaves the game playing with what it has, and the
// reason is said once, as the desktop says it of a read-only file.
const DATABASE = 'lastwall';
const STORE = 'settings';

function request(req) {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

export class SettingsStore {
  constructor() {
    this.database = null;
    this.values = {};
    this.problem = '';
  }

  async open() {
    try {
      if (typeof indexedDB === 'undefined') throw new Error('this browser offers no IndexedDB');
      const opening = indexedDB.open(DATABASE, 1);
      opening.onupgradeneeded = () => opening.result.createObjectStore(STORE);
      this.database = await request(opening);
      const transaction = this.database.transaction(STORE, 'readonly');
      const store = transaction.objectStore(STORE);
      const [keys, records] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
      keys.forEach((key, i) => {
        this.values[key] = records[i];
      });
      // Ask that the browser not evict the store when space runs short.
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    } catch (error) {
      this.refuse(`the browser refuses the settings store (${error && error.message ? error.message : error})`);
    }
  }

  refuse(reason) {
    if (this.problem) return;
    this.problem = reason;
    this.database = null;
    console.error(`lastwall: ${reason}; play goes on, but progress is not kept`);
    const notice = document.getElementById('notice');
    if (notice) {
      notice.textContent = '此浏览器无法保存游戏进度（隐私模式或存储已关闭）。';
      notice.hidden = false;
    }
  }

  // One transaction with every change of a flush. False when the store is
  // known to refuse; a commit that fails later is reported once.
  commit(changes) {
    if (!this.database) return false;
    Object.assign(this.values, changes);
    try {
      const transaction = this.database.transaction(STORE, 'readwrite', { durability: 'strict' });
      const store = transaction.objectStore(STORE);
      for (const [key, value] of Object.entries(changes)) store.put(value, key);
      transaction.onerror = () => this.refuse(`a settings commit failed (${transaction.error})`);
      transaction.onabort = () => this.refuse(`a settings commit was refused (${transaction.error})`);
      this.lastCommit = new Promise((resolve) => {
        transaction.oncomplete = () => resolve(true);
        transaction.addEventListener('abort', () => resolve(false));
      });
    } catch (error) {
      this.refuse(`a settings commit failed (${error.message})`);
      return false;
    }
    return true;
  }
}
