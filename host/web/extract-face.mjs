// Writes the first face of a TrueType collection (.ttc) as a font file of
// its own (.ttf): browsers' font checkers refuse the collection Debian
// ships (fonts-wqy-microhei), whose tables are not four-byte aligned, while
// the same tables laid out afresh pass.
//   node host/web/extract-face.mjs IN.ttc OUT.ttf
// Exit codes: 0 written, 1 unreadable or not a collection, 2 bad arguments.
import { readFileSync, writeFileSync } from 'node:fs';

function extract(collection) {
  if (collection.toString('latin1', 0, 4) !== 'ttcf') throw new Error('not a TrueType collection');
  const face = collection.readUInt32BE(12);
  const version = collection.readUInt32BE(face);
  const tableCount = collection.readUInt16BE(face + 4);
  const tables = [];
  for (let i = 0; i < tableCount; ++i) {
    const entry = face + 12 + i * 16;
    tables.push({
      tag: collection.toString('latin1', entry, entry + 4),
      checksum: collection.readUInt32BE(entry + 4),
      offset: collection.readUInt32BE(entry + 8),
      length: collection.readUInt32BE(entry + 12),
    });
  }
  const headerSize = 12 + tableCount * 16;
  const padded = (n) => (n + 3) & ~3;
  let size = headerSize;
  for (const table of tables) size += padded(table.length);
  const out = Buffer.alloc(size);
  out.writeUInt32BE(version, 0);
  out.writeUInt16BE(tableCount, 4);
  // searchRange, entrySelector, rangeShift of the table directory.
  let power = 1;
  let log = 0;
  while (power * 2 <= tableCount) {
    power *= 2;
    ++log;
  }
  out.writeUInt16BE(power * 16, 6);
  out.writeUInt16BE(log, 8);
  out.writeUInt16BE(tableCount * 16 - power * 16, 10);
  let at = headerSize;
  tables.forEach((table, i) => {
    const entry = 12 + i * 16;
    out.write(table.tag, entry, 'latin1');
    out.writeUInt32BE(table.checksum, entry + 4);
    out.writeUInt32BE(at, entry + 8);
    out.writeUInt32BE(table.length, entry + 12);
    collection.copy(out, at, table.offset, table.offset + table.length);
    at += padded(table.length);
  });
  return out;
}

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error('extract-face: usage: node host/web/extract-face.mjs IN.ttc OUT.ttf');
  process.exit(2);
}
try {
  writeFileSync(output, extract(readFileSync(input)));
} catch (error) {
  console.error(`extract-face: ${input}: ${error.message}`);
  process.exit(1);
}
