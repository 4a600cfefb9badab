// The saint or the name day of every day, month by month, and where the leap day moves names, a leap February.
import { createRequire } from 'node:module';
import { readData } from './regions.js';

// France adds the leap day at the end of February, and its 29th serves every year.
const french = () => ({ months: readData('saints-fr').map((month) => month.split(/,\s+/)) });

const MISSPELT = { Appolónia: 'Apollónia', Őrs: 'Örs', Irisz: 'Írisz' };
const LEAP_DAY = 24;

// The package has a common year. In Hungary the leap day is the 24th of February, and the names of the 24th to
// the 28th each move one day later.
function hungarian() {
  const months = createRequire(import.meta.url)('nevnap/dist/namedays.json');
  const respelt = (day) =>
    day
      .split(', ')
      .map((name) => MISSPELT[name] ?? name)
      .join(', ');
  const common = months.map((days) => days.map(respelt));
  const february = common[1];
  return {
    months: common,
    leapFebruary: [...february.slice(0, LEAP_DAY - 1), 'Szökőnap', ...february.slice(LEAP_DAY - 1)],
  };
}

export const saintsLists = () => [
  { region: 'FR', language: 'fr', ...french() },
  { region: 'HU', language: 'hu', ...hungarian() },
];
