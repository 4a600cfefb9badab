// Every generated file: its path under assets/ and its text.
import { almanacOf } from './almanac.js';
import { ALMANAC_YEARS, HOLIDAY_YEARS, daysOfYear, iso, yearOf } from './days.js';
import { dataRows, element, json, twoDigits, xml } from './format.js';
import { holidayNameLists, holidaysOf, isShownIn } from './holidays.js';
import { iconTable } from './icons.js';
import { REGION_CODES, loadRegion } from './regions.js';
import { saintsLists } from './saints.js';

const LAST_COMBINED_YEAR = 2020;

function row({ day: number, ...rest }) {
  const [year, month, day] = iso(number).split('-');
  return { year, month, day, ...rest };
}

const table = (root, rows) => xml(element(root, dataRows(rows)));
const holidaySection = (locale, records) =>
  element('HOLIDAY_DATA', dataRows(records.map(({ day, id }) => row({ day, id: twoDigits(id) }))), { locale });

function* holidayTables(year) {
  const section = (code) =>
    holidaySection(
      code,
      holidaysOf(code).records.filter((r) => isShownIn(year, r.day)),
    );
  if (year <= LAST_COMBINED_YEAR) {
    const sections = holidaySection('DEFAULT', []) + REGION_CODES.map(section).join('');
    yield [`Data/Xml/Holiday/Holiday_${year}.xml`, xml(element('HOLIDAY', sections))];
  } else {
    for (const code of REGION_CODES) yield [`Data/Xml/Holiday/${year}/${code}_${year}.xml`, xml(section(code))];
  }
}

function* almanacTables(code) {
  const almanac = almanacOf(code);
  const region = loadRegion(code);
  if (almanac || region.emptyAlmanacSheet) {
    yield [
      `Names/Almanac/${code}.json`,
      json({ region: code, language: region.language, tiles: almanac?.sheet.tiles ?? [] }),
    ];
  }
  if (!almanac) return;
  yield [`Data/Xml/Koyomi_MAP/${code}_Koyomi_MAP.xml`, table('Koyomi', almanac.sheet.map)];
  for (const year of ALMANAC_YEARS) {
    const entries = almanac.entries.filter((entry) => yearOf(entry.day) === year);
    yield [`Data/Xml/Koyomi/${code}_Koyomi${year}.xml`, table('Koyomi', entries.map(row))];
    for (const { path, root, idOf } of almanac.dailySets) {
      yield [
        `Data/Xml/${path}${year}.xml`,
        table(
          root,
          daysOfYear(year).map((day) => row({ day, id: idOf(day) })),
        ),
      ];
    }
  }
}

export function* allFiles() {
  yield ['Data/Icons.json', json(iconTable())];
  for (const year of HOLIDAY_YEARS) yield* holidayTables(year);
  for (const code of REGION_CODES) {
    for (const list of holidayNameLists(code)) yield [`Names/Holidays/${list.prefix}.json`, json(list)];
    yield* almanacTables(code);
  }
  for (const list of saintsLists()) yield [`Names/Saints/${list.region}.json`, json(list)];
}
