// Lists the functions of the browser edition that lie on a path to a wait, for emscripten's
// ASYNCIFY_ONLY: only they are instrumented to be suspended and resumed, so the rest of the
// program is as small and as quick as without. It reads the program linked without that
// instrumentation, as wasm-dis prints it. A function is on a path when it calls a wait or a
// function on a path directly. An indirect call can only reach a function of its own type, so a
// function whose indirect calls have the type of some function on a path in the table may be on
// one too: which of those really reach a wait is written, reviewed, in the decisions file
// (indirect_calls.txt), and a function of that kind without a decision there stops the build,
// so that no new path to a wait goes unseen. The list is written as Binaryen reads a list file.
// Usage: node wait_paths.mjs PROGRAM.wat DECISIONS.txt OUT WAIT...
import { readFileSync, writeFileSync } from 'node:fs';

const [text, decisionsFile, out, ...waits] = process.argv.slice(2);
if (!out || waits.length === 0) {
  console.error('usage: node wait_paths.mjs PROGRAM.wat DECISIONS.txt OUT WAIT...');
  process.exit(2);
}
const fail = (message) => {
  console.error(`wait_paths: ${message}`);
  process.exit(1);
};

// Names are printed with \hh escapes for the bytes that are no identifier characters.
const unescape = (name) => name.replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
// A function as the decisions name it: without its parameters, so one line covers its overloads
// and its lambdas. Parentheses inside template arguments and "(anonymous namespace)" stay.
const decisionName = (name) => {
  let angles = 0;
  for (let i = 0; i < name.length; i++) {
    const c = name[i];
    if (c === '<') angles++;
    else if (c === '>') angles--;
    else if (c === '(' && angles === 0 && !name.startsWith('(anonymous namespace)', i)) return name.substring(0, i);
  }
  return name;
};
// A function's type as its parameters and results, the same for a type definition and a header.
const signature = (part) => {
  const params = [...part.matchAll(/\(param(?: \$[^\s()]+)?((?: [if](?:32|64))+)\)/g)].map((m) => m[1].trim());
  const results = [...part.matchAll(/\(result((?: [if](?:32|64))+)\)/g)].map((m) => m[1].trim());
  return `${params.join(' ')} -> ${results.join(' ')}`;
};

const decisions = new Map(); // decision name -> true when its indirect calls may wait
for (const [number, line] of readFileSync(decisionsFile, 'utf8').split('\n').entries()) {
  if (line.trim() === '' || line.startsWith('#')) continue;
  const match = /^(waits|never) (.+)$/.exec(line);
  if (!match) fail(`${decisionsFile}:${number + 1}: not "waits NAME" or "never NAME"`);
  decisions.set(match[2], match[1] === 'waits');
}

const types = new Map(); // type name -> signature
const typeOf = new Map(); // function -> signature
const calls = new Map(); // function -> direct callees
const indirect = new Map(); // function -> signatures it calls indirectly
const table = [];
let current = null;
const name = '\\$([^\\s()]+)';
const typeLine = new RegExp(`^ \\(type ${name} \\(func(.*)\\)\\)$`);
const importLine = new RegExp(`^ \\(import "[^"]*" "[^"]*" \\(func ${name}(.*)\\)\\)$`);
const funcLine = new RegExp(`^ \\(func ${name}(.*)$`);
const namedType = new RegExp(`^ \\(type ${name}\\)`);
const elemLine = new RegExp(`^ \\(elem .*?\\)((?: \\$[^\\s()]+)+)\\)$`);
const directCall = new RegExp(`\\((?:return_)?call ${name}`, 'g');
const indirectCall = new RegExp(`\\((?:return_)?call_indirect(?: \\$[^\\s()]+)? \\(type ${name}\\)`, 'g');
for (const line of readFileSync(text, 'utf8').split('\n')) {
  let match;
  if ((match = typeLine.exec(line))) {
    types.set(match[1], signature(match[2]));
  } else if ((match = importLine.exec(line))) {
    typeOf.set(match[1], signature(match[2]));
  } else if ((match = funcLine.exec(line))) {
    current = match[1];
    const typed = namedType.exec(match[2]);
    typeOf.set(current, typed ? types.get(typed[1]) : signature(match[2]));
    calls.set(current, new Set());
    indirect.set(current, new Set());
  } else if ((match = elemLine.exec(line))) {
    table.push(...match[1].trim().split(' ').map((entry) => entry.substring(1)));
  } else if (current) {
    for (const call of line.matchAll(directCall)) calls.get(current).add(call[1]);
    for (const call of line.matchAll(indirectCall)) indirect.get(current).add(types.get(call[1]));
  }
}
for (const wait of waits) {
  if (!typeOf.has(wait)) fail(`the program has no function ${wait}`);
}

// Grown until nothing more joins: the waits, then whatever reaches them.
const onPath = new Set(waits);
const waitingTypes = new Set(); // the types of the table's functions on a path
const undecided = new Set();
const used = new Set();
for (let grown = true; grown;) {
  grown = false;
  for (const entry of table) {
    if (onPath.has(entry)) waitingTypes.add(typeOf.get(entry));
  }
  for (const [caller, callees] of calls) {
    if (onPath.has(caller)) continue;
    let reaches = [...callees].some((callee) => onPath.has(callee));
    if (!reaches && [...indirect.get(caller)].some((type) => waitingTypes.has(type))) {
      const decided = decisionName(unescape(caller));
      // Taken as waiting until decided, so that one run names every function to decide.
      if (decisions.has(decided)) used.add(decided);
      else undecided.add(decided);
      reaches = decisions.get(decided) ?? true;
    }
    if (reaches) {
      onPath.add(caller);
      grown = true;
    }
  }
}
if (undecided.size > 0) {
  fail(`these functions make indirect calls that may reach a wait; say in ${decisionsFile} whether ` +
       `they do ("waits NAME") or not ("never NAME"):\n  ${[...undecided].sort().join('\n  ')}`);
}
const stale = [...decisions.keys()].filter((decided) => !used.has(decided));
if (stale.length > 0) fail(`${decisionsFile} decides for functions that need no decision:\n  ${stale.join('\n  ')}`);

// Binaryen splits the list at commas and joins the parts again inside parentheses; a comma
// outside them (in template arguments) becomes a wildcard, which matches it and can only add.
const pattern = (full) => {
  let depth = 0;
  return [...full].map((c) => {
    if (c === '(') depth++;
    if (c === ')') depth--;
    return c === ',' && depth === 0 ? '*' : c;
  }).join('');
};
for (const wait of waits) onPath.delete(wait);
writeFileSync(out, [...onPath].map((entry) => pattern(unescape(entry))).sort().join(','));
console.log(`wait_paths: ${onPath.size} of ${calls.size} functions lie on a path to a wait`);
