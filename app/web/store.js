// The save folder's copy in the browser's own store (IndexedDB), for
// WebPersist.cpp: read into the page's memory files at the start, written
// back after every change. One tab at a time keeps progress: the others play
// without saving and say so, so that no tab overwrites what another won.
// Without a working store the game plays and says once that nothing is kept;
// a write that fails is reported and tried again.
Module.tiStore = (function () {
  var kDatabase = 'three-isles', kFiles = 'files', kRetryMs = 5000;
  var state = 'opening';  // 'saving', 'none' (no store), 'elsewhere' (another tab saves)
  var dir = '', db = null, writing = false, again = false, failing = false, retry = 0;

  var texts = {
    none: 'This browser does not let the game keep anything here: you can play, but your coins and levels ' +
          'will be gone when the page closes.',
    elsewhere: 'Three Isles is already open in another tab or window, which keeps the progress. You can play ' +
               'here, but nothing won here is kept: close the other one and reload this page to keep it.',
    failing: 'Your progress could not be saved: the browser\'s storage is full or not working. The game keeps ' +
             'trying; free some space to keep it.',
    saved: 'Your progress is saved again.'
  };
  function say(kind) {
    console.error('three-isles: ' + texts[kind]);
    if (Module.tiNotice) Module.tiNotice(kind, texts[kind]);
  }
  function setState(s) {
    state = s;
    Module.tiStoreState = s;
  }

  // The other tabs of this game: the browser's locks where the page may use
  // them; elsewhere (a page served without https) a channel where the tab
  // that keeps the progress answers the others.
  function lockFolder(then) {
    var name = 'three-isles ' + dir;
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request(name, { ifAvailable: true }, function (lock) {
        then(!!lock);
        if (lock) return new Promise(function () {});  // held while the page lives
      }).catch(function () { then(true); });
      return;
    }
    if (typeof BroadcastChannel !== 'function') return then(true);
    var channel = new BroadcastChannel(name), answered = false;
    channel.onmessage = function (e) {
      if (e.data === 'held') answered = true;
    };
    channel.postMessage('who');
    setTimeout(function () {
      if (!answered) channel.onmessage = function (e) { if (e.data === 'who') channel.postMessage('held'); };
      then(!answered);
    }, 300);
  }

  function openDatabase(then) {
    var request;
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) return then(null);
      request = indexedDB.open(kDatabase, 1);
    } catch (e) {
      return then(null);
    }
    request.onupgradeneeded = function () { request.result.createObjectStore(kFiles); };
    request.onsuccess = function () {
      var d = request.result;
      d.onclose = function () { db = null; };  // the browser closed it: opened again at the next write
      then(d);
    };
    request.onerror = function (e) {
      e.preventDefault();
      then(null);
    };
    request.onblocked = function () { then(null); };
  }

  function range() { return IDBKeyRange.bound(dir + '/', dir + '/\uffff'); }

  function readBack(then) {
    var tx;
    try {
      tx = db.transaction(kFiles, 'readonly');
    } catch (e) {
      return then(false);
    }
    var files = tx.objectStore(kFiles), keys, values;
    files.getAllKeys(range()).onsuccess = function (e) { keys = e.target.result; };
    files.getAll(range()).onsuccess = function (e) { values = e.target.result; };
    tx.oncomplete = function () {
      keys.forEach(function (key, i) {
        FS.mkdirTree(key.substring(0, key.lastIndexOf('/')));
        FS.writeFile(key, values[i]);
      });
      then(true);
    };
    tx.onabort = function () { then(false); };
  }

  function filesNow() {
    var out = {};
    (function walk(d) {
      FS.readdir(d).forEach(function (n) {
        if (n === '.' || n === '..') return;
        var p = d + '/' + n, mode = FS.stat(p).mode;
        if (FS.isDir(mode)) walk(p);
        else if (FS.isFile(mode)) out[p] = FS.readFile(p);
      });
    })(dir);
    return out;
  }

  // Every file of the folder in one transaction: the store holds one whole
  // save or the previous one, never half of each.
  function write(then) {
    if (!db) {
      return openDatabase(function (d) {
        db = d;
        if (!db) return then('the store cannot be opened');
        write(then);
      });
    }
    var tx, files = filesNow();
    try {
      tx = db.transaction(kFiles, 'readwrite');
    } catch (e) {
      db = null;
      return then(String(e));
    }
    var store = tx.objectStore(kFiles);
    store.getAllKeys(range()).onsuccess = function (e) {
      e.target.result.forEach(function (k) { if (!(k in files)) store.delete(k); });
    };
    Object.keys(files).forEach(function (k) { store.put(files[k], k); });
    tx.oncomplete = function () { then(null); };
    tx.onabort = function () { then(String(tx.error || 'the write was cancelled')); };
  }

  // One write at a time; a change during a write asks for one more after it,
  // so the store ends with the last save. A failed write is tried again.
  function changed() {
    if (state !== 'saving') return;
    clearTimeout(retry);
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    Module.tiSyncing = true;
    write(function (err) {
      writing = false;
      if (err) {
        Module.tiSaveFailures = (Module.tiSaveFailures || 0) + 1;
        if (!failing) say('failing');
        console.error('three-isles: the save could not be kept in the browser: ' + err);
        failing = true;
        again = false;
        retry = setTimeout(changed, kRetryMs);
      } else {
        if (failing) say('saved');
        failing = false;
      }
      if (again) {
        again = false;
        changed();
      }
      Module.tiSyncing = writing;
    });
  }

  function open(folder, ready) {
    dir = folder;
    FS.mkdirTree(dir);
    lockFolder(function (mine) {
      openDatabase(function (d) {
        db = d;
        if (!db) {
          setState('none');
          say('none');
          return ready();
        }
        readBack(function (ok) {
          if (!ok) {
            setState('none');
            say('none');
          } else {
            setState(mine ? 'saving' : 'elsewhere');
            if (!mine) say('elsewhere');
          }
          ready();
        });
      });
    });
  }

  return { open: open, changed: changed };
})();
