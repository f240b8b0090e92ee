// The browser backend's accessible page, linked with --js-library: beside the canvas, which
// assistive technology cannot read, an unseen copy of the menu bar, the dialogs and the status
// line, kept in step with the program's description of them (platform/access/accessible_view.h), and
// two live regions for what the table says. Its elements act on the real menus and controls.
var RuxoAccessibleLibrary = {
  $RuxoAccess__deps: ['$RuxoWeb'],
  $RuxoAccess: {
    // Numbered as PageEvent in web_backend.cpp.
    ChooseItem: 11, PressControl: 12, FocusControl: 13,
    root: null,
    bar: null,
    menus: null,
    table: null,
    status: null,
    windows: null,
    log: null,
    alert: null,
    said: 0,
    barText: null,
    windowsShape: null,
    focusing: false,
    inMenu: false, // the game's menu keyboard had the page's focus in the bar
    lastFocus: null, // the game's focus at the last description
    alerting: false, // an alert was up at the last description
    // The table's keys (shell/table_keys.cpp), as buttons for a screen reader's browse mode.
    keys: [
      {group: 'Chip rack', name: 'Clear the chip amount', key: 'Delete'},
      {group: 'Chip rack', name: 'Add a $1 chip', key: 'Home'},
      {group: 'Chip rack', name: 'Add a $5 chip', key: 'End'},
      {group: 'Chip rack', name: 'Add a $25 chip', key: 'PageUp'},
      {group: 'Chip rack', name: 'Add a $100 chip', key: 'PageDown'},
      {group: 'Bets', name: 'Bet on Pass Line', key: 'F2'},
      {group: 'Bets', name: "Bet on Don't Pass", key: 'F2', shift: true},
      {group: 'Bets', name: 'Bet on Come', key: 'F3'},
      {group: 'Bets', name: "Bet on Don't Come", key: 'F3', shift: true},
      {group: 'Bets', name: 'Bet on Field', key: 'F4'},
      {group: 'Bets', name: 'Bet on Big Six', key: 'F8'},
      {group: 'Bets', name: 'Bet on Big Eight', key: 'F8', shift: true},
      {group: null, name: 'Roll the dice', key: 'F9'},
    ],

    element: function (tag, attributes, text) {
      var node = document.createElement(tag);
      for (var name in attributes) node.setAttribute(name, attributes[name]);
      if (text !== undefined) node.textContent = text;
      return node;
    },
    // A menu or control text as read: the mnemonic's '&' dropped ("&&" is an '&'), blanks folded.
    plain: function (text) {
      return text.replace(/&(&?)/g, '$1').replace(/\s+/g, ' ').trim();
    },
    mnemonic: function (text) {
      var bare = text.replace(/&&/g, '');
      var at = bare.indexOf('&');
      return at >= 0 ? bare.charAt(at + 1).toUpperCase() : '';
    },
    send: function (kind, detail) {
      RuxoWeb.push({kind: kind, x: 0, y: 0, detail: detail, shift: false, control: false, alt: false,
                    text: ''});
    },
    start: function () {
      if (RuxoAccess.root) return;
      var make = RuxoAccess.element;
      var style = make('style', {}, '.ruxo-unseen { position: absolute; left: 0; top: 0; width: 1px; ' +
                       'height: 1px; overflow: hidden; clip-path: inset(50%); white-space: nowrap; ' +
                       'color: #fff; background: #000; }');
      document.head.appendChild(style);
      document.getElementById('screen').setAttribute('aria-hidden', 'true');
      var root = make('div', {id: 'ruxo-access', 'class': 'ruxo-unseen'});
      var main = make('main', {id: 'ruxo-main', 'aria-label': 'RUXO!'});
      main.appendChild(make('h1', {}, 'RUXO!'));
      RuxoAccess.bar = make('ul', {role: 'menubar', 'aria-label': 'Menu bar'});
      RuxoAccess.menus = make('div', {id: 'ruxo-menus'});
      var table = make('section', {id: 'ruxo-table', 'aria-label': 'Table', tabindex: '-1'});
      // Plain text, read when the reader comes to it: each change it shows is already said once
      // in the log, and a live region here would say every bet a second time.
      var line = make('div', {role: 'group', 'aria-label': 'Status line'});
      RuxoAccess.status = make('p', {id: 'ruxo-status'});
      line.appendChild(RuxoAccess.status);
      table.appendChild(line);
      var groups = {};
      RuxoAccess.keys.forEach(function (key) {
        var shortcut = (key.shift ? 'Shift+' : '') + key.key;
        var button = make('button', {type: 'button', 'aria-keyshortcuts': shortcut}, key.name);
        // A named key's DOM code is its key value.
        button.addEventListener('click', function () {
          RuxoAccess.pressKey({key: key.key, code: key.key, shift: key.shift});
        });
        var into = table;
        if (key.group) {
          if (!groups[key.group]) {
            groups[key.group] = make('div', {role: 'group', 'aria-label': key.group});
            table.appendChild(groups[key.group]);
          }
          into = groups[key.group];
        }
        into.appendChild(button);
      });
      RuxoAccess.table = table;
      RuxoAccess.windows = make('div', {id: 'ruxo-windows'});
      main.appendChild(RuxoAccess.bar);
      main.appendChild(RuxoAccess.menus);
      main.appendChild(table);
      main.appendChild(RuxoAccess.windows);
      root.appendChild(main);
      RuxoAccess.log = make('div', {id: 'ruxo-log', role: 'log', 'aria-live': 'polite',
                                    'aria-label': 'What the table says'});
      RuxoAccess.alert = make('div', {id: 'ruxo-alert', role: 'alert'});
      root.appendChild(RuxoAccess.log);
      root.appendChild(RuxoAccess.alert);
      document.body.insertBefore(root, document.body.firstChild);
      RuxoAccess.root = root;
    },
    pressKey: function (key) {
      var stroke = {key: key.key, code: key.code, shiftKey: !!key.shift, ctrlKey: false, altKey: !!key.alt};
      RuxoWeb.startAudio();
      RuxoWeb.key(RuxoWeb.KeyDown, stroke);
      RuxoWeb.key(RuxoWeb.KeyUp, stroke);
    },
    fields: function (line) {
      return line.split('\t');
    },

    buildBar: function (lines) {
      var make = RuxoAccess.element;
      var bar = RuxoAccess.bar;
      var menus = RuxoAccess.menus;
      var focused = document.activeElement && document.activeElement.dataset
                    ? document.activeElement.dataset.key : null;
      bar.textContent = '';
      menus.textContent = '';
      var menu = null;
      lines.forEach(function (line) {
        var f = RuxoAccess.fields(line);
        if (f[0] === 'title') {
          var id = 'ruxo-menu-' + f[1];
          var item = make('li', {role: 'none'});
          var title = make('button', {type: 'button', role: 'menuitem', 'aria-haspopup': 'menu',
                                      'aria-expanded': f[2] === '1' ? 'true' : 'false', 'aria-controls': id,
                                      'data-key': 't' + f[1]}, RuxoAccess.plain(f[3]));
          var letter = RuxoAccess.mnemonic(f[3]);
          if (letter) {
            title.setAttribute('aria-keyshortcuts', 'Alt+' + letter);
            // A title opens the game's own pop-up, as Alt and its letter do; the focus follows it.
            title.addEventListener('click', function () {
              RuxoAccess.pressKey({key: letter.toLowerCase(), code: 'Key' + letter, alt: true});
            });
          }
          item.appendChild(title);
          bar.appendChild(item);
          menu = make('ul', {id: id, role: 'menu', 'aria-label': RuxoAccess.plain(f[3])});
          menus.appendChild(menu);
        } else if (f[0] === 'separator' && menu) {
          menu.appendChild(make('li', {role: 'separator'}));
        } else if (f[0] === 'item' && menu) {
          var command = Number(f[1]);
          var attributes = {type: 'button', role: f[3] === '1' ? 'menuitemcheckbox' : 'menuitem',
                            'data-key': 'i' + f[1]};
          if (f[3] === '1') attributes['aria-checked'] = f[4] === '1' ? 'true' : 'false';
          if (f[2] !== '1') attributes['aria-disabled'] = 'true';
          var entry = make('button', attributes, RuxoAccess.plain(f[5]));
          entry.addEventListener('click', function () {
            if (entry.getAttribute('aria-disabled') !== 'true') RuxoAccess.send(RuxoAccess.ChooseItem, command);
          });
          var row = make('li', {role: 'none'});
          row.appendChild(entry);
          menu.appendChild(row);
        }
      });
      if (focused) {
        var again = document.querySelector('[data-key="' + focused + '"]');
        if (again) again.focus();
      }
    },

    // The controls of one window; radio buttons in a run become one group, named by the group box
    // or the text before them, and a text field is named by the text before it.
    buildWindow: function (f, controls) {
      var make = RuxoAccess.element;
      var kind = f[2];
      var caption = RuxoAccess.plain(f[4]);
      // Focusable itself, for a dialog that gives none of its controls the focus (the winner's).
      var box = make('div', {role: kind === 'alert' ? 'alertdialog' : 'dialog', 'data-key': 'w' + f[1],
                             'aria-label': caption || 'RUXO!', tabindex: '-1'});
      if (f[3] === '1') box.setAttribute('aria-modal', 'true');
      if (kind === 'help') {
        box.appendChild(RuxoAccess.buildHelp(controls));
        return box;
      }
      var label = '';
      var radios = null;
      var described = [];
      controls.forEach(function (c) {
        var handle = Number(c[1]);
        var role = c[2];
        var text = RuxoAccess.plain(c[5]);
        if (role !== 'radio') radios = null;
        if (role === 'text') {
          var id = 'ruxo-text-' + c[1];
          box.appendChild(make('p', {id: id, 'data-key': 'c' + c[1]}, text));
          described.push(id);
          label = text;
          return;
        }
        if (role === 'group') {
          label = text;
          return;
        }
        var node;
        if (role === 'textbox') {
          node = make('input', {type: 'text', 'aria-label': label || 'Text'});
          node.value = c[5];
          // What is typed goes to the game, which writes the field back; nothing else changes it.
          node.addEventListener('input', function () { node.value = node.dataset.text; });
          node.dataset.text = c[5];
        } else {
          node = make('button', {type: 'button'}, text);
          if (role === 'checkbox' || role === 'radio') {
            node.setAttribute('role', role);
            node.setAttribute('aria-checked', c[4] === '1' ? 'true' : 'false');
          }
          node.addEventListener('click', function () { RuxoAccess.send(RuxoAccess.PressControl, handle); });
        }
        node.dataset.key = 'c' + c[1];
        if (c[3] !== '1') node.setAttribute('aria-disabled', 'true');
        node.addEventListener('focus', function () {
          if (!RuxoAccess.focusing) RuxoAccess.send(RuxoAccess.FocusControl, handle);
        });
        if (role === 'radio') {
          if (!radios) {
            radios = make('div', {role: 'radiogroup', 'aria-label': label || caption});
            box.appendChild(radios);
          }
          radios.appendChild(node);
        } else {
          box.appendChild(node);
        }
      });
      if (kind === 'alert' && described.length) box.setAttribute('aria-describedby', described.join(' '));
      return box;
    },

    // The help viewer's text as a document of its own: the contents are links to the headings
    // here, so that a reader moves through it without the viewer's scrolling.
    buildHelp: function (lines) {
      var make = RuxoAccess.element;
      var text = make('div', {role: 'document', 'aria-label': 'Help'});
      var list = null;
      var listRole = null;
      lines.forEach(function (f) {
        var role = f[1];
        var words = RuxoAccess.plain(f[3]);
        if (role !== listRole) list = null;
        if (role === 'heading') {
          text.appendChild(make('h2', {id: 'ruxo-help-' + (f[2] === '-1' ? 'contents' : f[2]), tabindex: '-1'},
                                words));
          return;
        }
        if (role === 'paragraph') {
          text.appendChild(make('p', {}, words));
          return;
        }
        if (!list) {
          list = make('ul', {});
          listRole = role;
          text.appendChild(list);
        }
        var entry = make('li', {});
        if (role === 'entry') {
          var link = make('a', {href: '#ruxo-help-' + f[2]}, words);
          link.addEventListener('click', function (e) {
            e.preventDefault();
            var heading = document.getElementById('ruxo-help-' + f[2]);
            if (heading) heading.focus();
          });
          entry.appendChild(link);
        } else {
          entry.textContent = words;
        }
        list.appendChild(entry);
      });
      return text;
    },

    // The same windows with the same controls and labels are updated in place, so that the element
    // with the focus stays the same; anything else is built again.
    updateWindows: function (lines) {
      var shape = lines.map(function (line) {
        var f = RuxoAccess.fields(line);
        if (f[0] === 'window' || f[0] === 'help') return line;
        return f.slice(0, 3).join('\t') + (f[2] === 'textbox' ? '' : '\t' + f[5]);
      }).join('\n');
      var windows = RuxoAccess.windows;
      if (shape === RuxoAccess.windowsShape) {
        lines.forEach(function (line) {
          var f = RuxoAccess.fields(line);
          if (f[0] !== 'control') return;
          var node = windows.querySelector('[data-key="c' + f[1] + '"]');
          if (!node) return;
          if (f[2] === 'textbox') {
            node.dataset.text = f[5];
            if (node.value !== f[5]) node.value = f[5];
          } else if (f[2] === 'checkbox' || f[2] === 'radio') {
            node.setAttribute('aria-checked', f[4] === '1' ? 'true' : 'false');
          }
        });
        return false;
      }
      var hadFocus = windows.contains(document.activeElement);
      RuxoAccess.windowsShape = shape;
      windows.textContent = '';
      var current = null;
      var controls = [];
      var flush = function () {
        if (current) windows.appendChild(RuxoAccess.buildWindow(current, controls));
        current = null;
        controls = [];
      };
      lines.forEach(function (line) {
        var f = RuxoAccess.fields(line);
        if (f[0] === 'window') {
          flush();
          current = f;
        } else if (f[0] === 'control' || f[0] === 'help') {
          controls.push(f);
        }
      });
      flush();
      var modal = windows.querySelector('[aria-modal="true"]') !== null;
      [RuxoAccess.bar, RuxoAccess.menus, RuxoAccess.table].forEach(function (part) {
        if (modal) part.setAttribute('inert', '');
        else part.removeAttribute('inert');
      });
      // After a dialog the focus comes back to the table rather than to nowhere.
      if (!modal && hadFocus) RuxoAccess.table.focus();
      // An alert's words go with it, so that the tree tells no alert the screen no longer shows.
      var alerting = windows.querySelector('[role="alertdialog"]') !== null;
      if (RuxoAccess.alerting && !alerting) RuxoAccess.alert.textContent = '';
      RuxoAccess.alerting = alerting;
      return true;
    },

    // The page's focus moved to where the game's is, without telling the game of it again.
    focusQuietly: function (node) {
      RuxoAccess.focusing = true;
      node.focus();
      RuxoAccess.focusing = false;
    },

    follow: function (handle) {
      var windows = RuxoAccess.windows;
      var node = windows.querySelector('[data-key="c' + handle + '"]') ||
                 windows.querySelector('[data-key="w' + handle + '"]');
      // The game's focus left outside a modal dialog: the page's goes to the dialog, as a reader
      // expects, rather than to nothing behind it.
      if (!node && !windows.contains(document.activeElement)) node = windows.querySelector('[aria-modal="true"]');
      if (!node || node.tagName === 'P' || document.activeElement === node) return;
      RuxoAccess.focusQuietly(node);
    }
  },

  ruxo_web_describe__deps: ['$RuxoAccess'],
  ruxo_web_describe: function (description) {
    RuxoAccess.start();
    var lines = UTF8ToString(description).split('\n').filter(function (line) { return line.length > 0; });
    var barLines = lines.filter(function (line) { return /^(title|item|separator)(\t|$)/.test(line); });
    var windowLines = lines.filter(function (line) { return /^(window|control|help)\t/.test(line); });
    var focus = lines.filter(function (line) { return line.indexOf('focus\t') === 0; })[0];
    var barText = barLines.join('\n');
    if (barText !== RuxoAccess.barText) {
      RuxoAccess.barText = barText;
      RuxoAccess.buildBar(barLines);
    }
    var rebuilt = RuxoAccess.updateWindows(windowLines);
    var menu = lines.filter(function (line) { return line.indexOf('menu\t') === 0; })[0];
    if (menu) {
      // The game's menu keyboard moves through the bar: the page's focus goes with it.
      var f = menu.split('\t');
      var node = document.querySelector(f[2] !== '0' ? '[data-key="i' + f[2] + '"]' : '[data-key="t' + f[1] + '"]');
      if (node && document.activeElement !== node) {
        RuxoAccess.focusQuietly(node);
      }
      RuxoAccess.inMenu = true;
      return;
    }
    if (RuxoAccess.inMenu) {
      RuxoAccess.inMenu = false;
      if (RuxoAccess.bar.contains(document.activeElement) || RuxoAccess.menus.contains(document.activeElement)) {
        RuxoAccess.table.focus();
      }
    }
    // Only a change of the game's focus moves the page's, so that a reader's own moves inside a
    // window (through the help's headings) stay where they are.
    var handle = focus ? focus.split('\t')[1] : '0';
    if (rebuilt || handle !== RuxoAccess.lastFocus) RuxoAccess.follow(handle);
    RuxoAccess.lastFocus = handle;
  },

  ruxo_web_say__deps: ['$RuxoAccess'],
  ruxo_web_say: function (channel, text) {
    RuxoAccess.start();
    var said = UTF8ToString(text);
    if (channel === 2) {
      RuxoAccess.status.textContent = said;
      return;
    }
    if (channel === 1) {
      RuxoAccess.alert.textContent = said;
      return;
    }
    var entry = RuxoAccess.element('p', {'data-said': String(++RuxoAccess.said)}, said);
    RuxoAccess.log.appendChild(entry);
    // Enough for anyone to read back; older entries have long been read out.
    while (RuxoAccess.log.childNodes.length > 200) RuxoAccess.log.removeChild(RuxoAccess.log.firstChild);
  }
};

mergeInto(LibraryManager.library, RuxoAccessibleLibrary);
