// The browser backend's page side, linked with --js-library: the canvas and its scale, the
// input queue, the waits, the tone, the clipboard, the waits on the settings' storage and the end
// of the game.
var RuxoWebLibrary = {
  $RuxoWeb: {
    // Numbered as PageEvent in web_backend.cpp.
    Move: 1, ButtonDown: 2, ButtonUp: 3, Wheel: 4, KeyDown: 5, KeyUp: 6, Paste: 7, FocusLost: 8,
    FocusGained: 9, Resize: 10,
    screenWidth: 640, // the program's screen
    screenHeight: 480,
    queue: [],
    wakeUp: null,
    timer: 0,
    canvas: null,
    context: null,
    ratioQuery: null, // the media query that tells when the pixel ratio changes
    held: 0, // DOM button bits pressed on the canvas and not yet released
    pasteKey: null, // a Ctrl+V or Shift+Insert waiting for its paste event
    audio: null,
    silence: 0,
    ended: false,
    gameFocus: null, // what had the page's focus when F6 took it to the page's buttons

    // Wakes the program at once, inside the handler, so that what it does then (a tone, a
    // copy) has the page's user activation.
    push: function (event) {
      if (RuxoWeb.ended) return;
      var last = RuxoWeb.queue[RuxoWeb.queue.length - 1];
      if (event.kind === RuxoWeb.Move && last && last.kind === RuxoWeb.Move) {
        RuxoWeb.queue[RuxoWeb.queue.length - 1] = event;
      } else {
        RuxoWeb.queue.push(event);
      }
      RuxoWeb.wake();
    },
    wake: function () {
      var wakeUp = RuxoWeb.wakeUp;
      if (wakeUp) {
        RuxoWeb.wakeUp = null;
        clearTimeout(RuxoWeb.timer);
        wakeUp();
      }
    },
    // The screen pixel under the centre of the device pixel under the pointer.
    pointer: function (kind, e, detail) {
      var box = RuxoWeb.canvas.getBoundingClientRect();
      var ratio = window.devicePixelRatio || 1;
      var at = function (client, start, length, screen) {
        var device = Math.floor((client - start) * ratio);
        return Math.floor((device + 0.5) * screen / (length * ratio));
      };
      RuxoWeb.push({
        kind: kind,
        x: at(e.clientX, box.left, box.width, RuxoWeb.screenWidth),
        y: at(e.clientY, box.top, box.height, RuxoWeb.screenHeight),
        detail: detail, shift: e.shiftKey, control: e.ctrlKey, alt: e.altKey, text: ''
      });
    },
    // An event of the page rather than of the pointer or a key: no place, no modifiers.
    plain: function (kind, text) {
      RuxoWeb.push({kind: kind, x: 0, y: 0, detail: 0, shift: false, control: false, alt: false,
                    text: text});
    },
    key: function (kind, e) {
      // AltGr, which some systems report as Ctrl+Alt, types characters like any other key.
      var altGraph = e.getModifierState && e.getModifierState('AltGraph');
      RuxoWeb.push({
        kind: kind, x: 0, y: 0, detail: 0, shift: e.shiftKey, control: e.ctrlKey && !altGraph,
        alt: e.altKey && !altGraph, text: e.key + '\t' + e.code
      });
    },
    // The AudioContext may only start in a user gesture; it waits suspended for the first tone.
    startAudio: function () {
      if (RuxoWeb.audio || typeof AudioContext === 'undefined') return;
      RuxoWeb.audio = new AudioContext();
      RuxoWeb.audio.suspend().catch(function () {});
    },
    // The largest whole number of device pixels a pixel that fits the window, at least one,
    // centred on whole device pixels; a window too small scrolls from the top left corner. Where
    // that leaves more than a fifth of the height unused, the largest fractional scale that fits,
    // as on the desktop: the canvas then has a pixel for each device pixel, which the program
    // fills with the picture drawn sharp, and it is told the canvas's new size.
    fit: function () {
      var ratio = window.devicePixelRatio || 1;
      var canvas = RuxoWeb.canvas;
      var screenWidth = RuxoWeb.screenWidth;
      var screenHeight = RuxoWeb.screenHeight;
      var width = Math.floor(window.innerWidth * ratio);
      var height = Math.floor(window.innerHeight * ratio);
      var scale = Math.max(1, Math.floor(Math.min(width / screenWidth, height / screenHeight)));
      var picture = [screenWidth * scale, screenHeight * scale];
      var own = [screenWidth, screenHeight];
      if ((height - picture[1]) * 5 > height) {
        var larger = width * screenHeight <= height * screenWidth
                         ? [width, Math.floor(width * screenHeight / screenWidth)]
                         : [Math.floor(height * screenWidth / screenHeight), height];
        if (larger[0] > picture[0] && larger[1] > picture[1]) picture = own = larger;
      }
      var style = canvas.style;
      style.width = (picture[0] / ratio) + 'px';
      style.height = (picture[1] / ratio) + 'px';
      style.marginLeft = (Math.max(0, Math.floor((width - picture[0]) / 2)) / ratio) + 'px';
      style.marginTop = (Math.max(0, Math.floor((height - picture[1]) / 2)) / ratio) + 'px';
      if (canvas.width !== own[0] || canvas.height !== own[1]) {
        canvas.width = own[0];
        canvas.height = own[1];
        RuxoWeb.push({kind: RuxoWeb.Resize, x: own[0], y: own[1], detail: 0, shift: false,
                      control: false, alt: false, text: ''});
      }
      RuxoWeb.placeTools();
      // A change of the pixel ratio (zoom, another monitor) does not always resize the window.
      if (RuxoWeb.ratioQuery) RuxoWeb.ratioQuery.removeEventListener('change', RuxoWeb.fit);
      RuxoWeb.ratioQuery = matchMedia('(resolution: ' + ratio + 'dppx)');
      RuxoWeb.ratioQuery.addEventListener('change', RuxoWeb.fit);
    },
    // The page's controls go in the widest strip the table leaves free, beside it in a column or
    // above or below it in a row, whichever they fit whole; where none is big enough, below the
    // table, reached by scrolling the page as a window too small for the table is.
    placeTools: function () {
      var tray = document.getElementById('tools');
      if (!tray) return;
      var box = RuxoWeb.canvas.getBoundingClientRect();
      var width = document.documentElement.clientWidth;
      var height = document.documentElement.clientHeight;
      var gap = 4;
      var strips = [
        {column: true, free: width - box.right, room: height, end: 'right'},
        {column: true, free: box.left, room: height, end: 'left'},
        {column: false, free: height - box.bottom, room: width, end: 'bottom'},
        {column: false, free: box.top, room: width, end: 'top'}
      ];
      var style = tray.style;
      function lay(strip) {
        style.position = 'fixed';
        style.left = style.right = style.top = style.bottom = '';
        style.flexDirection = strip.column ? 'column' : 'row';
        style.maxWidth = Math.max(0, (strip.column ? strip.free : strip.room) - 2 * gap) + 'px';
        // The controls' own boxes, which stick out of a strip too narrow for them.
        var size = tray.getBoundingClientRect();
        var edges = [size.left, size.top, size.right, size.bottom];
        for (var i = 0; i < tray.children.length; i++) {
          var part = tray.children[i].getBoundingClientRect();
          if (part.width === 0 && part.height === 0) continue;
          edges = [Math.min(edges[0], part.left), Math.min(edges[1], part.top),
                   Math.max(edges[2], part.right), Math.max(edges[3], part.bottom)];
        }
        var wide = Math.ceil(edges[2] - edges[0]);
        var high = Math.ceil(edges[3] - edges[1]);
        var across = strip.column ? wide : high;
        var along = strip.column ? high : wide;
        if (across > strip.free || along > strip.room - 2 * gap) return false;
        // Centred across the strip, at the end of it away from the menu bar.
        var offset = Math.floor((strip.free - across) / 2) + 'px';
        if (strip.end === 'right') style.right = offset;
        if (strip.end === 'left') style.left = offset;
        if (strip.end === 'bottom') style.bottom = offset;
        if (strip.end === 'top') style.top = offset;
        if (strip.column) style.bottom = gap + 'px';
        else style.right = gap + 'px';
        return true;
      }
      strips.sort(function (a, b) { return b.free - a.free; });
      for (var i = 0; i < strips.length; i++) {
        if (lay(strips[i])) return;
      }
      style.position = 'absolute';
      style.left = style.right = style.bottom = '';
      style.flexDirection = 'row';
      style.maxWidth = Math.max(0, width - 2 * gap) + 'px';
      style.top = (box.bottom + window.scrollY + gap) + 'px';
      style.right = Math.max(gap, width - box.right) + 'px';
    },
    listen: function () {
      var canvas = RuxoWeb.canvas;
      canvas.addEventListener('mousedown', function (e) {
        e.preventDefault();
        if (RuxoWeb.ended) return;
        RuxoWeb.startAudio();
        RuxoWeb.held |= 1 << e.button;
        RuxoWeb.pointer(RuxoWeb.ButtonDown, e, e.button);
      });
      // Releases and moves are taken from the whole window, as a captured pointer's would be.
      window.addEventListener('mouseup', function (e) {
        if ((RuxoWeb.held & (1 << e.button)) === 0) return;
        RuxoWeb.held &= ~(1 << e.button);
        RuxoWeb.pointer(RuxoWeb.ButtonUp, e, e.button);
      });
      window.addEventListener('mousemove', function (e) {
        if (RuxoWeb.held !== 0 || e.target === canvas) RuxoWeb.pointer(RuxoWeb.Move, e, 0);
      });
      canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      canvas.addEventListener('wheel', function (e) {
        e.preventDefault();
        if (e.deltaY !== 0) RuxoWeb.pointer(RuxoWeb.Wheel, e, e.deltaY < 0 ? 1 : -1);
      }, {passive: false});
      // The game takes every key from the window, Tab too for its dialogs, so F6 moves between it
      // and the page's own buttons, as it moves between panes elsewhere; Escape also goes back.
      document.querySelectorAll('.tools').forEach(function (box) {
        box.addEventListener('keydown', function (e) {
          if (e.key !== 'F6' && e.key !== 'Escape') return;
          e.preventDefault();
          var back = RuxoWeb.gameFocus;
          RuxoWeb.gameFocus = null;
          if (back && back !== document.body && document.contains(back)) back.focus();
          else document.activeElement.blur();
        });
      });
      window.addEventListener('keydown', function (e) {
        if (RuxoWeb.ended) return;
        if (e.key === 'F6') {
          var first = Array.prototype.find.call(document.querySelectorAll('.tools button'), function (button) {
            return !button.hidden && button.getClientRects().length > 0;
          });
          if (first) {
            e.preventDefault();
            RuxoWeb.gameFocus = document.activeElement;
            first.focus();
          }
          return;
        }
        RuxoWeb.startAudio();
        if (e.key === 'F11') {
          e.preventDefault();
          if (!e.repeat) {
            if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
            else document.documentElement.requestFullscreen().catch(function () {});
          }
          return;
        }
        // The page's paste event brings the clipboard's text; the key goes in after it.
        if ((e.ctrlKey && !e.altKey && e.code === 'KeyV') || (e.shiftKey && e.key === 'Insert')) {
          RuxoWeb.pasteKey = e;
          return;
        }
        // Reload and the developer tools stay the browser's.
        if (e.key !== 'F5' && e.key !== 'F12' && !e.metaKey) e.preventDefault();
        RuxoWeb.key(RuxoWeb.KeyDown, e);
      });
      window.addEventListener('keyup', function (e) {
        if (e.key === 'F11') return;
        RuxoWeb.key(RuxoWeb.KeyUp, e);
      });
      window.addEventListener('paste', function (e) {
        e.preventDefault();
        var text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
        RuxoWeb.plain(RuxoWeb.Paste, text);
        var key = RuxoWeb.pasteKey;
        RuxoWeb.pasteKey = null;
        if (key) {
          RuxoWeb.key(RuxoWeb.KeyDown, key);
        } else {
          // A paste from the browser's own menu: as Ctrl+V would.
          var stroke = {key: 'v', code: 'KeyV', shiftKey: false, ctrlKey: true, altKey: false};
          RuxoWeb.key(RuxoWeb.KeyDown, stroke);
          RuxoWeb.key(RuxoWeb.KeyUp, stroke);
        }
      });
      window.addEventListener('blur', function () {
        RuxoWeb.plain(RuxoWeb.FocusLost, '');
      });
      window.addEventListener('focus', function () {
        RuxoWeb.plain(RuxoWeb.FocusGained, '');
      });
      window.addEventListener('resize', RuxoWeb.fit);
      // A control shown or hidden, or a note's words, change the room the tray needs.
      var tray = document.getElementById('tools');
      if (tray) {
        var observer = new MutationObserver(RuxoWeb.placeTools);
        for (var i = 0; i < tray.children.length; i++) {
          observer.observe(tray.children[i], {attributes: true, childList: true, characterData: true, subtree: true});
        }
      }
    },
    showIcon: function (pixels, size) {
      var picture = document.createElement('canvas');
      picture.width = picture.height = size;
      var context = picture.getContext('2d');
      var image = context.createImageData(size, size);
      for (var i = 0; i < size * size; i++) {
        var pixel = HEAPU32[(pixels >> 2) + i];
        image.data[i * 4] = (pixel >>> 16) & 255;
        image.data[i * 4 + 1] = (pixel >>> 8) & 255;
        image.data[i * 4 + 2] = pixel & 255;
        image.data[i * 4 + 3] = pixel >>> 24;
      }
      context.putImageData(image, 0, 0);
      document.getElementById('icon').href = picture.toDataURL();
    }
  },

  ruxo_web_start__deps: ['$RuxoWeb'],
  ruxo_web_start: function (icon, iconSize) {
    RuxoWeb.canvas = document.getElementById('screen');
    RuxoWeb.context = RuxoWeb.canvas.getContext('2d');
    RuxoWeb.fit();
    RuxoWeb.listen();
    if (iconSize > 0) RuxoWeb.showIcon(icon, iconSize);
    // For tests: true while a settings file is being read from the browser's storage or kept there.
    Module['settingsPending'] = RuxoStorage.busy;
  },

  ruxo_web_present__deps: ['$RuxoWeb'],
  ruxo_web_present: function (pixels, pixelsWidth, pixelsHeight, left, top, width, height) {
    var canvas = RuxoWeb.canvas;
    // Drawn for the canvas's size before the page changed it: the picture for the new size follows.
    if (pixelsWidth !== canvas.width || pixelsHeight !== canvas.height) return;
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, pixelsWidth * pixelsHeight * 4);
    RuxoWeb.context.putImageData(new ImageData(bytes, pixelsWidth, pixelsHeight), 0, 0, left, top,
                                 width, height);
  },

  ruxo_web_peek_event__deps: ['$RuxoWeb'],
  ruxo_web_peek_event: function (fields) {
    var event = RuxoWeb.queue[0];
    if (!event) return 0;
    var values = [event.kind, event.x, event.y, event.detail, event.shift ? 1 : 0,
                  event.control ? 1 : 0, event.alt ? 1 : 0, lengthBytesUTF8(event.text)];
    for (var i = 0; i < values.length; i++) HEAP32[(fields >> 2) + i] = values[i];
    return event.kind;
  },

  ruxo_web_take_event__deps: ['$RuxoWeb'],
  ruxo_web_take_event: function (text, capacity) {
    stringToUTF8(RuxoWeb.queue.shift().text, text, capacity);
  },

  // Sleeps until the next event, or after the time (0: only lets the page run; -1: no end).
  ruxo_web_wait__deps: ['$RuxoWeb'],
  ruxo_web_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      if (RuxoWeb.queue.length > 0) {
        wakeUp();
        return;
      }
      RuxoWeb.wakeUp = wakeUp;
      if (milliseconds >= 0) RuxoWeb.timer = setTimeout(RuxoWeb.wake, milliseconds);
    });
  },

  ruxo_web_park: function () {
    return Asyncify.handleSleep(function () {});
  },

  ruxo_web_tone__deps: ['$RuxoWeb'],
  ruxo_web_tone: function (frequency, seconds) {
    var audio = RuxoWeb.audio;
    if (!audio) return;
    clearTimeout(RuxoWeb.silence);
    if (audio.state !== 'running') audio.resume().catch(function () {});
    var oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = frequency;
    // As loud as the desktop's square wave, 6000 of 32767.
    var gain = audio.createGain();
    gain.gain.value = 6000 / 32767;
    oscillator.connect(gain);
    gain.connect(audio.destination);
    var start = audio.currentTime;
    oscillator.start(start);
    oscillator.stop(start + seconds);
    // A running context costs processor time even when silent.
    RuxoWeb.silence = setTimeout(function () { audio.suspend().catch(function () {}); },
                                 seconds * 1000 + 2000);
  },

  ruxo_web_set_title: function (title) {
    document.title = UTF8ToString(title);
  },

  ruxo_web_set_cursor__deps: ['$RuxoWeb'],
  ruxo_web_set_cursor: function (hourglass) {
    RuxoWeb.canvas.style.cursor = hourglass ? 'wait' : 'default';
  },

  // Needs a secure context (https or the local machine) and the page's user activation; the
  // program's own copy serves the game either way.
  ruxo_web_copy: function (text) {
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(function () {});
  },

  ruxo_web_show_fatal: function (message) {
    var box = document.getElementById('fatal');
    box.querySelector('p').textContent = UTF8ToString(message);
    box.hidden = false;
  },

  ruxo_web_end__deps: ['$RuxoWeb'],
  ruxo_web_end: function () {
    RuxoWeb.ended = true;
    RuxoWeb.queue = [];
    clearTimeout(RuxoWeb.silence);
    if (RuxoWeb.audio) RuxoWeb.audio.close().catch(function () {});
    RuxoWeb.canvas.style.display = 'none';
    // The accessible copy of the table goes with the table.
    var access = document.getElementById('ruxo-access');
    if (access) access.remove();
    document.getElementById('ended').hidden = false;
  },

  // Sleeps until the browser's storage has put its copy of a settings file in place (1), or has
  // found that copy unreadable or could not be asked (0); at the start, where the copy was just
  // read in, it does not sleep, so that the table is not held up.
  ruxo_web_load_kept_file: function (path) {
    var file = UTF8ToString(path);
    if (RuxoStorage.takeReadIn(file)) return 1;
    return Asyncify.handleSleep(function (wakeUp) {
      RuxoStorage.refresh(file).then(function (done) { wakeUp(done ? 1 : 0); },
                                     function () { wakeUp(0); });
    });
  },

  // Sleeps until a settings file is in the browser's storage (1) or could not be put there (0).
  ruxo_web_keep_file: function (path) {
    var file = UTF8ToString(path);
    return Asyncify.handleSleep(function (wakeUp) {
      RuxoStorage.keep(file).then(function () { wakeUp(1); }, function (error) {
        console.info('RUXO! could not keep its settings in this browser: ' + error);
        wakeUp(0);
      });
    });
  }
};

mergeInto(LibraryManager.library, RuxoWebLibrary);
