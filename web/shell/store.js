// The browser side of the web build's preference store (engine/prefs/WebPreferenceStore): one IndexedDB record,
// "state", holds the whole last commit. It is read before the game starts; each commit replaces it in one
// transaction with strict durability, in order, the newest waiting commit replacing an older waiting one.
//
// One tab plays the save at a time. The tab holds the Web Lock "crowd-isles-save" for its whole life, and at start
// it raises the record "owner", a claim number, in the transaction that reads the record. Without the Web Locks API
// every commit checks in its own transaction that the claim is still this tab's, so a tab that a newer one claimed
// the save from never replaces the newer tab's progress; under the lock no other tab can claim it meanwhile. A
// second tab waits and offers to play here (Module.onSaveElsewhere); a tab that was taken over stops its game and
// says so (Module.onSaveTakenOver).
//
// A commit the browser refuses (a full quota) is kept: the game shows its notice, tries again about once a second
// (retry(), called each frame) and, since each record is whole, writes everything at once when there is room.
Module.crowdStore = {
  db: null,
  raw: undefined,   // the record found at start
  loaded: null,     // ... as text, or null when there was none
  owner: 0,         // this tab's claim on the save
  locked: false,    // this tab holds the Web Lock: no other tab can claim the save meanwhile
  superseded: false,
  latest: null,     // the newest commit of this page (the record found at start until one is written): a store
                    // opened later in the page, as the island bench does, starts from it
  durableSeq: 0,    // commit number of the last record the browser reported written
  durableText: null,
  inFlight: 0,
  waiting: null,    // [text, seq] of the newest commit not yet handed to IndexedDB
  lastSeq: 0,       // commit number of the newest commit handed over
  refused: 0,       // refusals since the last commit written; 0 while commits are written
  lastTry: 0,
  write(text, seq) {
    this.lastSeq = seq;
    this.latest = text;
    this.waiting = [text, seq];
    if (!this.inFlight && !this.refused) this.next();
  },
  // Hands the waiting commit to IndexedDB. Under the lock the transaction is committed as it is made, so it lands
  // even if the page goes before its callbacks run; without the lock it first checks the claim.
  next() {
    if (this.waiting === null || this.superseded) return;
    const [text, seq] = this.waiting;
    this.waiting = null;
    if (seq <= this.durableSeq) return;  // a refused commit that a newer one, sent on leaving, overtook
    this.inFlight++;
    let tx;
    try {
      tx = this.db.transaction('prefs', 'readwrite', { durability: 'strict' });
    } catch (e) {  // the browser is closing the database
      this.inFlight--;
      this.refuse(text, seq, e.name);
      return;
    }
    const prefs = tx.objectStore('prefs');
    let stale = false;
    if (!this.locked || !tx.commit) {
      prefs.get('owner').onsuccess = (e) => {
        if (e.target.result === this.owner) return;
        stale = true;
        tx.abort();
      };
    }
    prefs.put(text, 'state');
    if (this.locked && tx.commit) tx.commit();
    tx.oncomplete = () => {
      this.inFlight--;
      if (this.refused) console.info('prefs: the browser takes writes again; the ' + (seq - this.durableSeq) + ' commits kept in memory are saved');
      if (seq > this.durableSeq) {
        this.durableSeq = seq;
        this.durableText = text;
      }
      this.refused = 0;
      this.next();
    };
    tx.onabort = () => {
      this.inFlight--;
      if (stale) this.takenOver();
      else this.refuse(text, seq, (tx.error && tx.error.name) || 'aborted');
    };
  },
  // Keeps a refused commit to hand over again, unless a newer one already waits.
  refuse(text, seq, reason) {
    if (!this.refused)
      console.error('prefs: the browser refused commit ' + seq + ' (' + reason + '); progress is kept in memory and saved once it takes writes again');
    this.refused++;
    if (this.waiting === null) this.waiting = [text, seq];
    this.lastTry = performance.now();
  },
  retry() {
    if (!this.refused || this.inFlight || performance.now() - this.lastTry < 1000) return;
    this.lastTry = performance.now();
    this.next();
  },
  leave() {
    if (this.db === null || this.superseded) return;
    if (this.waiting !== null && !this.refused) this.next();  // sent now, behind the one in flight
    if (this.refused) console.warn('prefs: the page closes with ' + (this.lastSeq - this.durableSeq) + ' commits the browser refused to save');
  },
  takenOver() {
    this.locked = false;
    if (this.superseded) return;
    this.superseded = true;
    this.waiting = null;
    console.warn('prefs: the save is played in another tab now; this tab saves nothing more');
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio) audio.suspend();
    if (Module.onSaveTakenOver) Module.onSaveTakenOver();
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
  const store = Module.crowdStore;
  let open;
  try {
    open = indexedDB.open('crowd-isles', 1);
  } catch (e) {
    ready();
    return;
  }
  open.onupgradeneeded = () => open.result.createObjectStore('prefs');
  open.onerror = ready;
  // Reads the claim and the record in one transaction; `raise`: and raises the claim, so no commit of an older tab
  // lands after it.
  const claim = (db, raise) => {
    const tx = db.transaction('prefs', raise ? 'readwrite' : 'readonly', { durability: 'strict' });
    const prefs = tx.objectStore('prefs');
    prefs.get('owner').onsuccess = (e) => {
      store.owner = e.target.result;
      if (!raise) return;
      store.owner = (typeof e.target.result === 'number' ? e.target.result : 0) + 1;
      prefs.put(store.owner, 'owner');
    };
    prefs.get('state').onsuccess = (e) => { store.raw = e.target.result; };
    tx.oncomplete = () => {
      store.db = db;
      // Anything else found there is decoded as text, fails, and is kept aside as it was.
      store.loaded = store.raw === undefined ? null : String(store.raw);
      store.latest = store.loaded;
      if (navigator.storage && navigator.storage.persist)
        navigator.storage.persist().then((granted) => { if (!granted) console.info('prefs: the browser may clear this site\'s storage when it runs short'); });
      ready();
    };
    // A full quota refuses even the claim: the game plays on the record as it is, its commits refused and retried.
    tx.onabort = () => (raise ? claim(db, false) : ready());
  };
  open.onsuccess = () => {
    const db = open.result;
    if (!navigator.locks) {
      claim(db, true);
      return;
    }
    // The lock is held until the page goes, or another tab takes it (its request then fails here). A tab that finds
    // it taken offers to play here (taking it), and starts by itself once the other tab goes.
    const NAME = 'crowd-isles-save';
    const granted = (lock) => {
      if (lock === null || store.locked || store.superseded) return undefined;
      store.locked = true;
      if (Module.onSaveReady) Module.onSaveReady();
      claim(db, true);
      return new Promise(() => {});
    };
    const lost = () => store.takenOver();
    const hold = (steal) => navigator.locks.request(NAME, steal ? { steal: true } : { ifAvailable: true }, (lock) => {
      if (lock !== null || steal) return granted(lock);
      console.warn('prefs: the game is open in another tab');
      if (Module.onSaveElsewhere) Module.onSaveElsewhere(() => navigator.locks.request(NAME, { steal: true }, granted).catch(lost));
      navigator.locks.request(NAME, granted).catch(lost);
      return undefined;
    }).catch(lost);
    hold(sessionStorage.getItem('crowd-isles-play-here') !== null);
    sessionStorage.removeItem('crowd-isles-play-here');
  };
  addEventListener('pagehide', () => store.leave());
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') store.leave(); });
});
