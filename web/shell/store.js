// The browser side of the web build's preference store (engine/prefs/WebPreferenceStore): one IndexedDB record,
// "state", holds the whole last commit. It is read before the game starts; each commit replaces it in one
// transaction with strict durability, in order, the newest waiting commit replacing an older waiting one.
Module.crowdStore = {
  db: null,
  raw: undefined,   // the record found at start
  loaded: null,     // ... as text, or null when there was none
  latest: null,     // the newest commit of this page (the record found at start until one is written): a store
                    // opened later in the page, as the island bench does, starts from it
  durableSeq: 0,    // commit number of the last record the browser reported written
  durableText: null,
  inFlight: false,
  waiting: null,    // [text, seq] of the newest commit not yet handed to IndexedDB
  lastSeq: 0,       // commit number of the newest commit handed over
  write(text, seq) {
    this.lastSeq = seq;
    this.latest = text;
    this.waiting = [text, seq];
    if (!this.inFlight) this.next();
  },
  next() {
    if (this.waiting === null) return;
    const [text, seq] = this.waiting;
    this.waiting = null;
    this.inFlight = true;
    const tx = this.db.transaction('prefs', 'readwrite', { durability: 'strict' });
    tx.objectStore('prefs').put(text, 'state');
    tx.oncomplete = () => {
      this.inFlight = false;
      this.durableSeq = seq;
      this.durableText = text;
      this.next();
    };
    tx.onerror = tx.onabort = () => {
      this.inFlight = false;
      console.warn('prefs: the browser refused commit ' + seq + ': ' + (tx.error && tx.error.message));
      this.next();
    };
  },
  setAside(name) {
    this.db.transaction('prefs', 'readwrite', { durability: 'strict' }).objectStore('prefs').put(this.raw, name);
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  if (typeof indexedDB === 'undefined') return;
  addRunDependency('crowd-store');
  const ready = () => removeRunDependency('crowd-store');
  let open;
  try {
    open = indexedDB.open('crowd-isles', 1);
  } catch (e) {
    ready();
    return;
  }
  open.onupgradeneeded = () => open.result.createObjectStore('prefs');
  open.onerror = ready;
  open.onsuccess = () => {
    const db = open.result;
    const get = db.transaction('prefs', 'readonly').objectStore('prefs').get('state');
    get.onsuccess = () => {
      Module.crowdStore.db = db;
      // Anything else found there is decoded as text, fails, and is kept aside as it was.
      Module.crowdStore.raw = get.result;
      Module.crowdStore.loaded = get.result === undefined ? null : String(get.result);
      Module.crowdStore.latest = Module.crowdStore.loaded;
      ready();
    };
    get.onerror = ready;
  };
});
