// The text of the generated files: one record to a line, so that a changed date is a one-line difference.

export const twoDigits = (number) => String(number).padStart(2, '0');

export function json(object) {
  const fields = Object.entries(object).map(([key, value]) => {
    const isTable = Array.isArray(value) && typeof value[0] === 'object';
    const text = isTable ? `[\n${value.map((row) => JSON.stringify(row)).join(',\n')}\n]` : JSON.stringify(value);
    return `"${key}": ${text}`;
  });
  return `{\n${fields.join(',\n')}\n}\n`;
}

const escaped = (value) => String(value).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
const attributes = (record) =>
  Object.entries(record)
    .map(([key, value]) => ` ${key}="${escaped(value)}"`)
    .join('');

export const element = (name, content, record = {}) => `<${name}${attributes(record)}>\n${content}</${name}>\n`;
export const dataRows = (records) => records.map((record) => `<data${attributes(record)}/>\n`).join('');
export const xml = (root) => `<?xml version="1.0" encoding="UTF-8"?>\n${root}`;
