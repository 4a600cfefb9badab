// The tables, sprite maps and name lists agree with one another and fit their sheets.
import assert from 'node:assert/strict';
import test from 'node:test';
import { holidayRows, jsonFiles, rows, text, years } from './assets.js';

const holidayLists = jsonFiles('Names/Holidays/');
const almanacLists = jsonFiles('Names/Almanac/').filter((list) => list.region !== 'CA');

/** Roughly, in narrow letters; marks above and below take no room. */
const width = (line) =>
  line.replace(/\p{M}/gu, '').replace(/[\p{sc=Han}\p{sc=Hang}\p{sc=Hira}\p{sc=Kana}ー]/gu, 'xx').length;
const STRIP_WIDTH = 18;

function linesNeeded(name) {
  let [lines, used] = [1, -1];
  for (const word of name.split(/[ \u200B]/).map(width)) {
    if (word > STRIP_WIDTH) return Infinity;
    [lines, used] = used + 1 + word > STRIP_WIDTH ? [lines + 1, word] : [lines, used + 1 + word];
  }
  return lines;
}

test('every holiday of every year has a name that fits its strip, on each of its sheets', () => {
  assert.equal(new Set(holidayLists.map((list) => list.region)).size, 52);
  for (const { prefix, region, rows: lines, names, weekdays } of holidayLists) {
    assert.equal(weekdays.length, 7, prefix);
    for (const name of names) assert.ok(name.text && linesNeeded(name.text) <= lines, `${prefix}: ${name.text}`);
    const used = new Set(
      years(2013, 2027)
        .flatMap((year) => holidayRows(region, year))
        .map((row) => +row.id),
    );
    assert.deepEqual(
      [...used].filter((id) => id < 98).sort((a, b) => a - b),
      names.map((name) => name.id),
      prefix,
    );
  }
});

test('a table agrees with its neighbours on the days around New Year', () => {
  for (const { region } of holidayLists) {
    for (const year of years(2013, 2026)) {
      const turn = (table) =>
        holidayRows(region, table).filter(({ date }) => date >= `${year}-12-26` && date <= `${year + 1}-01-11`);
      assert.deepEqual(turn(year), turn(year + 1), `${region} ${year}`);
    }
  }
  assert.equal(holidayRows('DE', 2013)[0].date, '2012-12-25');
  assert.equal(holidayRows('DE', 2027).at(-1).date, '2028-01-01');
  assert.deepEqual(holidayRows('DEFAULT', 2019), []);
});

test('a working weekend day is on a weekend and is no day off', () => {
  for (const [region, id] of [
    ['CN', 9],
    ['TW', 13],
    ['UA', 16],
    ['RU', 98],
    ['HU', 99],
    ['VN', 99],
  ]) {
    for (const table of years(2013, 2027).map((year) => holidayRows(region, year))) {
      for (const { date } of table.filter((row) => +row.id === id)) {
        assert.equal(new Date(date).getUTCDay() % 6, 0, `${region} ${date}`);
        assert.equal(table.filter((row) => row.date === date).length, 1, `${region} ${date}`);
      }
    }
  }
});

const DAILY_TABLES = {
  CN: [['Luna/CN_Luna', 'lunar']],
  ID: [
    ['Luna/ID_Luna', 'lunar'],
    ['Luna/ID_Luna_Hijri', 'hijri'],
    ['Rokuyou/ID_Pasar', 'pasar'],
  ],
  JP: [['Rokuyou/Rokuyou', 'rokuyou']],
  KR: [['Luna/KR_Luna', 'lunar']],
  MY: [['Luna/MY_Luna_Hijri', 'hijri']],
  SG: [['Luna/SG_Luna_Hijri', 'hijri']],
  VN: [
    ['Luna/VN_Luna', 'lunar'],
    ['Rokuyou/VN_Koudou', 'koudou'],
  ],
};
const BLOCKS = {
  二十四節気: 'solarTerm',
  月相: 'moon',
  BH: 'bankHoliday',
  学校: 'schoolHoliday',
  イベント: 'event',
  雑節: 'event',
  五節句: 'event',
  ウク暦: 'wuku',
  ジャワ暦: 'javaneseMonth',
};

test('every almanac id leads to a tile of its own block', () => {
  assert.equal(almanacLists.length, 33);
  for (const { region, tiles } of almanacLists) {
    const map = new Map(rows(`Koyomi_MAP/${region}_Koyomi_MAP`).map((row) => [row.id, +row.index]));
    const check = (id, block) => {
      const found = tiles.filter((tile) => tile.block === block && tile.index === map.get(id));
      assert.equal(found.length, 1, `${region} ${id}`);
      if (block === 'event') assert.equal(found[0].text, id);
    };
    for (const year of years(2014, 2027)) {
      for (const row of rows(`Koyomi/${region}_Koyomi${year}`)) check(row.id, BLOCKS[row.tag]);
      for (const [path, block] of DAILY_TABLES[region] ?? []) {
        const days = rows(path + year);
        assert.equal(days.length, year % 4 === 0 ? 366 : 365, path + year);
        for (const row of days) check(row.id, block);
      }
    }
  }
});

test('no block of an almanac sheet runs into the next', () => {
  const eventTiles = { FR: 20, GB: 24, DE: 24, SG: 28, UA: 40, PL: 40, HU: 40, VN: 44, MY: 48 };
  const others = {
    solarTerm: 24,
    moon: 4,
    bankHoliday: 12,
    schoolHoliday: 12,
    wuku: 32,
    javaneseMonth: 24,
    hijri: 48,
    pasar: 6,
    koudou: 12,
    rokuyou: 6,
  };
  for (const { region, tiles } of almanacLists) {
    const room = { ...others, event: eventTiles[region] ?? 60, lunar: { KR: 48, ID: 36 }[region] ?? 60 };
    for (const tile of tiles) {
      assert.ok(tile.index < room[tile.block], `${region} ${tile.text}`);
      assert.ok(width(tile.text) <= (['JP', 'KR'].includes(region) ? 12 : STRIP_WIDTH), `${region} ${tile.text}`);
    }
  }
});

test('event strips lie neither on one another nor on a holiday name', () => {
  for (const { region } of almanacLists) {
    const nameRows = holidayLists.find((list) => list.region === region).rows;
    for (const year of years(2014, 2027)) {
      const taken = new Set(
        holidayRows(region, year)
          .filter((row) => +row.id < 98)
          .flatMap((row) => years(0, nameRows - 1).map((shift) => `${row.date} ${shift}`)),
      );
      for (const row of rows(`Koyomi/${region}_Koyomi${year}`).filter((r) =>
        ['event', 'wuku'].includes(BLOCKS[r.tag]),
      )) {
        const place = `${row.date} ${row.shift}`;
        assert.ok(!taken.has(place), `${region} ${place}`);
        taken.add(place);
      }
    }
  }
});

test('every day of a common and of a leap year has a saint', () => {
  for (const { region, months, leapFebruary } of jsonFiles('Names/Saints/')) {
    const named = (month) => month.filter(Boolean).length;
    const lengths = months.map(named);
    assert.deepEqual([lengths[0], ...lengths.slice(2)], [31, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31], region);
    // A February of 29 names serves both years; one of 28 needs a leap February beside it.
    assert.ok(lengths[1] === 29 ? !leapFebruary : named(leapFebruary ?? []) === 29, region);
  }
});

test('the Hungarian leap day is the 24th of February, and the names after it move one day', () => {
  const { months, leapFebruary } = jsonFiles('Names/Saints/').find((list) => list.region === 'HU');
  assert.deepEqual(leapFebruary.slice(22), ['Alfréd', 'Szökőnap', 'Mátyás', 'Géza', 'Edina', 'Ákos, Bátor', 'Elemér']);
  assert.deepEqual([...leapFebruary.slice(0, 23), ...leapFebruary.slice(24)], months[1]);
});

test('icons are whole paths inside their boxes', () => {
  const { icons } = JSON.parse(text('Data/Icons.json'));
  assert.equal(new Set(icons.map((icon) => icon.name)).size, 69);
  for (const { name, box, commands, coordinates } of icons) {
    assert.equal(commands[0], 1, name);
    assert.equal(
      coordinates.length,
      commands.reduce((sum, code) => sum + { 1: 2, 2: 2, 6: 6 }[code], 0),
      name,
    );
    assert.ok(
      coordinates.every((value) => value >= -0.5 && value <= box[0] + 0.5),
      name,
    );
  }
  const refresh = icons.find((icon) => icon.name === 'refresh');
  assert.deepEqual(
    refresh.coordinates.slice(0, 14),
    [9, 13.5, 6.51, 13.5, 4.5, 11.49, 4.5, 9, 4.5, 6.51, 6.51, 4.5, 9, 4.5],
  );
});
